#pragma once

#include "engine/render/DrawList.h"

namespace eng {

class Camera;
class Engine;

// Draws the world's sprites: every active sprite renderer seen by the main camera, back to
// front, before the screen interface. Installed on an engine by the first sprite renderer, or
// by the app.
class WorldRenderer {
public:
    // Subscribes the world pass to the engine's render phase (once per engine).
    static void install(Engine& engine);
    // Appends the world's quads, sorted and culled, for this camera and screen.
    static void draw(Engine& engine, const Camera& camera, DrawList& out);
};

}  // namespace eng
