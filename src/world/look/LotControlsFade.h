#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace eng {
class Canvas;
class CanvasGroup;
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace smokestack {

// Shows a lot's controls (its world-space buttons and boards, and its tap signs) only while
// the camera looks at that lot: the ones that reach past the building would otherwise stick,
// cut off, into the neighbouring lot's view. They fade out over the middle of a slide, and
// cannot be pressed while mostly faded. Sits on the lot.
class LotControlsFade : public eng::Component {
public:
    // Camera distance from the lot, in lot widths, up to which the controls show fully, and
    // over which they then fade out.
    static constexpr float SHOWN_WITHIN = 0.3f;
    static constexpr float FADE_OVER = 0.15f;
    // Frames at least between two looks for controls made since (new floors bring their own,
    // floating texts their canvases); it looks only when one came under the lot.
    static constexpr int RESCAN_FRAMES = 20;

    float lotWidth = 6;

    // The controls' opacity with the camera `distance` world units away from the lot.
    float AlphaAt(float distance) const;
    float alpha() const { return alpha_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Sign {
        eng::Ref<eng::SpriteRenderer> picture;
        float baseAlpha = 1;
    };

    void collect();
    void takeNewCanvases();
    void apply(float alpha);
    void noteChange(eng::GameObject& object, eng::Component* added);

    std::vector<eng::Ref<eng::CanvasGroup>> groups_;
    std::vector<Sign> signs_;
    std::vector<eng::Ref<eng::Collider>> colliders_;
    float alpha_ = -1;
    int framesToRescan_ = 0;
    // Since the last look: a tap control may have come under the lot (look at everything), or
    // only canvases were added (look at those).
    bool rescan_ = true;
    std::vector<eng::Ref<eng::Canvas>> newCanvases_;
    eng::EventId hierarchyHandler_ = 0;
};

}  // namespace smokestack
