#pragma once

#include <vector>

#include "effects/buttons/EffectButtonStateFeedback.h"
#include "effects/buttons/ImageMaterial.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
}

namespace smokestack {

// Puts a material (a sprite and a colour) on images by effect state. A state without a
// material gives the image back the look it had before the first material was put on it.
class EffectButtonStateUIImageMaterial
    : public EffectButtonStateFeedback<eng::Ref<eng::Image>, ImageMaterialPtr> {
public:
    using Base = EffectButtonStateFeedback<eng::Ref<eng::Image>, ImageMaterialPtr>;
    using Base::ApplyState;

    // Sets the image's material (nothing when the image is gone).
    void ApplyState(const eng::Ref<eng::Image>& image, const ImageMaterialPtr& material) override;

protected:
    const char* feedbackName() const override { return "EffectButtonStateUIImageMaterial"; }

private:
    struct OwnLook {
        eng::Ref<eng::Image> image;
        eng::SpritePtr sprite;
        eng::Color color;
    };
    // The image's look before any material, kept on first sight.
    const OwnLook& ownLook(eng::Image& image);

    std::vector<OwnLook> ownLooks_;
};

}  // namespace smokestack
