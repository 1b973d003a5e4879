/*
 * Runs a touch marker from creation to removal. Start launches two tweens of DURATION, one on the
 * scale and one on the image's alpha, while Update moves the object to the pointer. The scale
 * tween also ends the object's life, since its completion calls Close, so an object without an
 * image still goes away.
 */
#include "input/TapCircle.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

void TapCircle::Awake() {
    transform().setLocalScale(START_SCALE);
}

void TapCircle::Start() {
    if (!tapCircleImage)
        tapCircleImage = eng::Ref<eng::Image>(gameObject().getComponent<eng::Image>());
    transform().setLocalScale(START_SCALE);
    // The tween runs on after Start returns, so its callback holds a Ref and tests it instead of
    // using a bare this.
    eng::Ref<TapCircle> self(this);
    eng::tweens().scaleTo(transform(), 1.0f, DURATION).onComplete([self] {
        if (TapCircle* c = self.get()) c->Close();
    });
    if (eng::Image* image = tapCircleImage.get()) {
        eng::Ref<eng::Image> img(image);
        eng::tweens()
            .to([img] { return img ? img->color.a : 0.0f; },
                [img](float a) {
                    if (img) img->setAlpha(a);
                },
                END_ALPHA, DURATION)
            .target(image->gameObject());
    }
}

void TapCircle::Update() {
    eng::Vec2 p = eng::engine().input().position();
    eng::Vec3 at = transform().position();
    // Only x and y follow the pointer; z keeps its value.
    transform().setPosition({p.x, p.y, at.z});
}

void TapCircle::Close() {
    eng::scene().destroy(gameObject());
}

eng::PrefabPtr TapCircle::Template() {
    static const eng::PrefabPtr prefab = eng::makePrefab("TapCircle", [](eng::GameObject& o) {
        auto& rt = eng::RectTransform::ensure(o);
        rt.setSizeDelta({96, 96});
        auto& image = o.addComponent<eng::Image>();
        image.sprite = eng::SpriteLibrary::shared().get("art/ui/tap_circle.svg");
        o.addComponent<TapCircle>();
    });
    return prefab;
}

}  // namespace smokestack
