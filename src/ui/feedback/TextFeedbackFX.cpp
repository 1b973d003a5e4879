#include "ui/feedback/TextFeedbackFX.h"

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
    if (eng::Label* l = text.get()) baseAlpha_ = l->color.a;
}

void TextFeedbackFX::Init(const LevelSetting& setting) {
    const int count = static_cast<int>(setting.texts.size());
    pickedText = count > 0 ? setting.texts[eng::random().range(0, count)] : std::string();
    eng::Tweens& tweens = eng::tweens();
    eng::GameObject& self = gameObject();
    if (eng::Label* l = text.get()) {
        l->setText(pickedText);
        if (setColor) {
            l->gradient = true;
            l->gradientTop = setting.colorTop;
            l->gradientBottom = setting.colorBottom;
        }
        l->setAlpha(baseAlpha_);
        eng::Ref<eng::Label> label = text;
        tweens
            .to([label] { return label ? label->color.a : 0.0f; },
                [label](float a) {
                    if (label) label->setAlpha(a);
                },
                0.0f, duration)
            .ease(eng::Ease::InQuad)
            .target(self);
    }
    tweens.moveAxis(transform(), 1, upMove, duration).relative().ease(eng::Ease::Linear);
    if (eng::TextWave* w = wave.get()) w->Play();
    if (reusable)
        eng::scene().deactivate(self, duration + 1);
    else
        eng::scene().destroy(self, duration + 1);
}

void TextFeedbackFX::OnDestroy() {
    if (eng::Engine::hasCurrent()) eng::tweens().killTarget(gameObject());
}

}  // namespace smokestack
