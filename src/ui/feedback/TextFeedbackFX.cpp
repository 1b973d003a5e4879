/*
 * Shows a short text that climbs and fades, on a copy that Create makes from a template. Create
 * stores the reusable flag before it calls Init, because Init reads it to choose between
 * deactivating and destroying the copy at the end. Awake finds the label and records its alpha,
 * and each Init starts again from that alpha, which is what lets one copy be shown many times.
 */
#include "ui/feedback/TextFeedbackFX.h"

#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextWave.h"

namespace smokestack {

TextFeedbackFX* TextFeedbackFX::Create(const eng::Prefab& prefab, const LevelSetting& setting,
                                       eng::Vec3 position, eng::Vec3 rotation,
                                       eng::GameObject* parent, bool reusable) {
    eng::Scene& scene = eng::scene();
    eng::GameObject& copy = scene.instantiate(prefab, position, rotation, parent);
    auto* fx = copy.getComponent<TextFeedbackFX>();
    if (!fx) {
        eng::log::errorf("The floating text template {0} has no floating text", prefab.name);
        scene.destroyImmediate(copy);
        return nullptr;
    }
    fx->reusable = reusable;
    fx->Init(setting);
    return fx;
}

void TextFeedbackFX::Awake() {
    if (!text) text = eng::Ref<eng::Label>(gameObject().getComponent<eng::Label>());
    if (!wave) wave = eng::Ref<eng::TextWave>(gameObject().getComponent<eng::TextWave>());
    // Recorded before a fade has run, since a finished fade leaves the label at alpha 0.
    if (eng::Label* l = text.get()) baseAlpha_ = l->color.a;
}

void TextFeedbackFX::Init(const LevelSetting& setting) {
    const int count = static_cast<int>(setting.texts.size());
    // The count is tested first, so an empty list is never indexed.
    pickedText = count > 0 ? setting.texts[eng::random().range(0, count)] : std::string();
    eng::GameObject& self = gameObject();
    eng::Label* label = text.get();
    if (label) {
        label->setText(pickedText);
        if (setColor) {
            label->gradient = true;
            label->gradientTop = setting.colorTop;
            label->gradientBottom = setting.colorBottom;
        }
        // Has to come before startAlpha is read below: a reused copy stands at alpha 0 after its
        // last fade and would otherwise fade from 0 to 0.
        label->setAlpha(baseAlpha_);
    }
    // The rise (linear, in world space, relative to where it is) and the fade (quadratic ease-in
    // from the label's alpha) share one tween over `duration`: every stored product shows one.
    eng::Transform* placement = &transform();
    // The start height is read at each Init, so a reused copy has to be put in its place before
    // the call.
    const float startY = placement->position().y;
    const float endY = startY + upMove;
    const float startAlpha = label ? label->color.a : 0.0f;
    eng::Ref<eng::Label> faded = text;
    eng::tweens()
        .to([] { return 0.0f; },
            [placement, startY, endY, startAlpha, faded](float u) {
                eng::Vec3 p = placement->position();
                // The two ends are assigned exactly rather than through lerp, so rounding can't
                // leave the text slightly off. Halfway, with startY 2, upMove 0.1 and a start
                // alpha of 1, y is 2.05, while the eased fade is 0.5 * 0.5 = 0.25 and the alpha
                // 0.75.
                p.y = u == 1.0f ? endY : u == 0.0f ? startY : eng::lerp(startY, endY, u);
                placement->setPosition(p);
                if (eng::Label* l = faded.get()) {
                    const float e = eng::ease(eng::Ease::InQuad, u);
                    l->setAlpha(e == 1.0f   ? 0.0f
                                : e == 0.0f ? startAlpha
                                            : eng::lerp(startAlpha, 0.0f, e));
                }
            },
            1.0f, duration)
        .ease(eng::Ease::Linear)
        .target(self);
    if (eng::TextWave* w = wave.get()) w->Play();
    if (reusable)
        eng::scene().deactivate(self, duration + 1);
    else
        eng::scene().destroy(self, duration + 1);
}

void TextFeedbackFX::OnDestroy() {
    // The tween holds a plain pointer to the transform, so it must not run on after the object is
    // gone.
    if (eng::Engine::hasCurrent()) eng::tweens().killTarget(gameObject());
}

}  // namespace smokestack
