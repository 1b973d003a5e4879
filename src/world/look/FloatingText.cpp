/*
 * Runs a short text through its life: Show copies a template and places the copy, Init starts the
 * clock, and Update moves and fades it until it destroys its own object. The position has to be
 * set before Init, because Init records the local height from which the rise is measured.
 * InstallHook routes the world's requests into Show.
 */
#include "world/look/FloatingText.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "world/look/LookBuild.h"

namespace smokestack {

// With d = 1, half a second in gives 1 - 0.25 = 0.75, so the text stays readable for most of the
// rise. A duration of zero or less counts as already finished: opacity 0 here, full rise in
// RiseAt, and no division by zero.
float FloatingText::OpacityAt(float t, float d) {
    if (d <= 0) return 0;
    const float x = std::clamp(t / d, 0.0f, 1.0f);
    return 1 - x * x;
}

float FloatingText::RiseAt(float t, float d) {
    if (d <= 0) return 1;
    return std::clamp(t / d, 0.0f, 1.0f);
}

void FloatingText::Init(const std::string& text, eng::Color top, eng::Color bottom) {
    if (eng::Label* l = label.get()) {
        l->setText(text);
        if (setColor) {
            l->gradient = true;
            l->gradientTop = top;
            l->gradientBottom = bottom;
        }
        // Kept so that the fade scales the label's own alpha instead of replacing it.
        baseAlpha_ = l->color.a;
    }
    startY_ = transform().localPosition().y;
    elapsed_ = 0;
    running_ = true;
}

void FloatingText::Update() {
    if (!running_) return;
    elapsed_ += eng::time().deltaTime();
    // Opacity is already 0 from `duration` on, so the extra second passes unseen.
    if (elapsed_ >= duration + 1) {
        running_ = false;
        eng::scene().destroy(gameObject());
        return;
    }
    eng::Vec3 p = transform().localPosition();
    // The parent may be scaled: the rise is in world units.
    const eng::GameObject* parent = gameObject().parent();
    const float parentScale = parent ? parent->transform().lossyScale().y : 1.0f;
    // Under a parent scaled by 2, an upMove of 0.1 becomes 0.05 in local units, which is 0.1 in
    // the world.
    p.y = startY_ + upMove * RiseAt(elapsed_, duration) / (parentScale > 0 ? parentScale : 1.0f);
    transform().setLocalPosition(p);
    if (eng::Label* l = label.get()) l->setAlpha(baseAlpha_ * OpacityAt(elapsed_, duration));
}

eng::PrefabPtr FloatingText::MakeTemplate(const std::string& name, float upMove, float fontSize) {
    return eng::makePrefab(name, [upMove, fontSize](eng::GameObject& o) {
        look::worldCanvasOn(o, {240, fontSize * 1.4f});
        auto& text = o.addComponent<eng::Label>();
        text.fontSize = fontSize;
        text.bold = true;
        text.color = look::colors::kWhite;
        text.outline = fontSize * 0.12f;
        auto& fx = o.addComponent<FloatingText>();
        fx.upMove = upMove;
        fx.label = eng::Ref<eng::Label>(&text);
    });
}

FloatingText* FloatingText::Show(const FloatingTextRequest& request) {
    if (!request.textTemplate || !eng::Engine::hasCurrent()) return nullptr;
    eng::GameObject& o = eng::scene().instantiate(*request.textTemplate, request.parent);
    // A little nearer the camera than the world's other canvases, so nothing covers it.
    o.transform().setPosition(request.position + eng::Vec3{0, 0, -0.05f});
    FloatingText* fx = o.getComponent<FloatingText>();
    if (fx) fx->Init(request.text, request.topColor, request.bottomColor);
    return fx;
}

void FloatingText::InstallHook() {
    WorldHooks::showFloatingText = [](const FloatingTextRequest& request) { Show(request); };
}

}  // namespace smokestack
