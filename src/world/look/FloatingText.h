#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace eng {
class Label;
}

namespace smokestack {

struct FloatingTextRequest;

// A short text that rises by upMove over `duration` while it fades out (quadratic ease-in),
// then goes `duration` + 1 seconds after it appeared (game time): the "+price" of each stored
// product. A world-space canvas of its own, so it scales with the camera and draws over the
// world's pictures.
class FloatingText : public eng::Component {
public:
    float duration = 1;
    float upMove = 0.1f;
    bool setColor = true;
    eng::Ref<eng::Label> label;

    // Starts the rise with the text and, when setColor, the gradient.
    void Init(const std::string& text, eng::Color top, eng::Color bottom);

    // Opacity and rise (fraction of upMove) `t` seconds after Init.
    static float OpacityAt(float t, float duration);
    static float RiseAt(float t, float duration);

    // A template of the game's floating text: rise in world units, font size in canvas units.
    static eng::PrefabPtr MakeTemplate(const std::string& name, float upMove, float fontSize);
    // Shows a request: a copy of its template at its position, under its parent.
    static FloatingText* Show(const FloatingTextRequest& request);
    // The world's floating texts go through Show.
    static void InstallHook();

    // Seconds since Init.
    float elapsed() const { return elapsed_; }

    void Update() override;

private:
    float elapsed_ = 0;
    float startY_ = 0;
    float baseAlpha_ = 1;
    bool running_ = false;
};

}  // namespace smokestack
