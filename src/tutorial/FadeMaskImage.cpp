/*
 * Keeps a single black overlay alive through scene reloads and ties its visibility to its alpha.
 * Create builds the canvas and image, Awake settles which instance survives, and SetAlpha then
 * drives the picture for whoever is fading.
 */
#include "tutorial/FadeMaskImage.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

float FadeMaskImage::Alpha() const {
    eng::Image* i = image.get();
    return i ? i->color.a : 0.0f;
}

void FadeMaskImage::SetAlpha(float alpha) {
    eng::Image* i = image.get();
    if (!i) return;
    i->setAlpha(alpha);
    // Fully clear, it is neither drawn nor in the way of a touch.
    eng::GameObject& o = i->gameObject();
    // Compares first, so a fade from 0.2 to 0.3 leaves the active state alone; only reaching or
    // leaving 0 switches it.
    if (o.activeSelf() != (alpha > 0)) o.setActive(alpha > 0);
}

FadeMaskImage& FadeMaskImage::Create(eng::Scene& scene) {
    auto& rootRect = eng::RectTransform::create(scene, "FadeMask");
    eng::GameObject& root = rootRect.gameObject();
    auto& canvas = root.addComponent<eng::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;

    auto& imageRect = eng::RectTransform::create(scene, "Image", &root);
    imageRect.stretchToParent();
    auto& picture = imageRect.gameObject().addComponent<eng::Image>();
    picture.color = eng::Color{0, 0, 0, 0};
    picture.raycastTarget = true;
    // Starts inactive to match alpha 0, so the first positive SetAlpha turns it on.
    imageRect.gameObject().setActive(false);

    auto& mask = root.addComponent<FadeMaskImage>();
    mask.image = eng::Ref<eng::Image>(picture);
    return mask;
}

void FadeMaskImage::Awake() {
    if (FadeMaskImage* existing = instance_.get(); existing && existing != this) {
        eng::scene().destroyImmediate(gameObject());
        return;
    }
    instance_ = eng::Ref<FadeMaskImage>(*this);
    eng::scene().keepAcrossReload(gameObject());
}

void FadeMaskImage::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the surviving mask.
    if (instance_.raw() == this) instance_.reset();
}

}  // namespace smokestack
