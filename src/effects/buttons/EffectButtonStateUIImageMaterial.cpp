/*
 * Swaps sprite and colour by state, remembering each image's first look so it can be restored.
 */
#include "effects/buttons/EffectButtonStateUIImageMaterial.h"

#include "engine/ui/Image.h"

namespace smokestack {

const EffectButtonStateUIImageMaterial::OwnLook& EffectButtonStateUIImageMaterial::ownLook(
    eng::Image& image) {
    for (const OwnLook& look : ownLooks_)
        if (look.image.get() == &image) return look;
    // Must run before the image is first changed, or a material's look would be kept as its own.
    // The returned reference lasts only until the next image is added.
    ownLooks_.push_back({eng::Ref<eng::Image>(&image), image.sprite, image.color});
    return ownLooks_.back();
}

void EffectButtonStateUIImageMaterial::ApplyState(const eng::Ref<eng::Image>& image,
                                                  const ImageMaterialPtr& material) {
    eng::Image* i = image.get();
    if (!i) return;
    const OwnLook& own = ownLook(*i);
    eng::SpritePtr sprite = material ? material->resolvedSprite() : nullptr;
    // A material without a sprite keeps the image's own sprite but still applies its colour.
    if (!sprite) sprite = own.sprite;
    const eng::Color color = material ? material->color : own.color;
    if (i->sprite != sprite) i->sprite = std::move(sprite);
    i->color = color;
}

}  // namespace smokestack
