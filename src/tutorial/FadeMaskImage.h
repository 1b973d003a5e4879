#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Image;
class Scene;
}  // namespace eng

namespace smokestack {

// The one full-screen picture the age change fades to black and back. It lives across scene
// reloads: the first one made stays for the whole run and every later one (the reloaded scene
// builds it again) destroys its own object at once. While it shows at all it catches every
// touch, so nothing can be pressed under the black.
class FadeMaskImage : public eng::Component {
public:
    static constexpr int SORTING_ORDER = 1000;  // over every other screen canvas

    eng::Ref<eng::Image> image;

    // The live mask, or null.
    static FadeMaskImage* instance() { return instance_.get(); }

    // The mask's alpha (0 without an image).
    float Alpha() const;
    // Sets the alpha; the image shows, and catches touches, exactly while the alpha is above 0.
    void SetAlpha(float alpha);

    // An overlay canvas root with the mask (black, transparent) stretched over the screen.
    static FadeMaskImage& Create(eng::Scene& scene);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<FadeMaskImage> instance_;
};

}  // namespace smokestack
