#pragma once

#include <string>

#include "engine/Prefab.h"

namespace smokestack {

struct FloatingTextRequest;
class TextFeedbackFX;

// The world's floating texts: their templates, and the hook through which the factory world
// shows them (each request becomes a TextFeedbackFX).
class FloatingTexts {
public:
    // A floating text template: a small world-space canvas with a bold white label (rich, so
    // inline pictures show) that rises `upMove` world units; the font size in canvas units.
    // With a wave its characters hop as it appears.
    static eng::PrefabPtr MakeTemplate(const std::string& name, float upMove, float fontSize,
                                       bool wave = false);
    // Shows a request: a copy of its template at its position, under its parent, a little
    // nearer the camera than the world's other canvases so nothing covers it.
    static TextFeedbackFX* Show(const FloatingTextRequest& request);
    // The world's floating texts go through Show.
    static void InstallHook();
};

}  // namespace smokestack
