/*
 * Builds the effects from components added to the button and leaves their switching to an
 * EnableWhile. Both effects go through switchOn, which turns the targets off and then hands them
 * to the switch with the condition. WhileReady makes a condition that fits either effect.
 */
#include "ui/feedback/ButtonAttention.h"

#include "effects/buttons/StateContainerRef.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/feedback/EnableWhile.h"
#include "ui/feedback/ScaleAnimation.h"
#include "ui/feedback/Shiner.h"

namespace smokestack {

namespace {

// The streak's size against the button's height, and its width against its height.
constexpr float kShineHeight = 1.0f;
constexpr float kShineAspect = 0.8f;

EnableWhile& switchOn(eng::GameObject& object, std::function<bool()> condition,
                      std::vector<eng::Ref<eng::Component>> targets) {
    // Off from the outset, so an effect stays hidden until the switch first finds its condition
    // true.
    for (const eng::Ref<eng::Component>& t : targets)
        if (t) t->setEnabled(false);
    auto& when = object.addComponent<EnableWhile>();
    when.condition = std::move(condition);
    when.targets = std::move(targets);
    return when;
}

}  // namespace

ScaleAnimation& ButtonAttention::PulseWhile(eng::GameObject& button,
                                            std::function<bool()> condition) {
    auto& pulse = button.addComponent<ScaleAnimation>(ScaleAnimation::Presets::Scale);
    switchOn(button, std::move(condition), {eng::Ref<eng::Component>(&pulse)});
    return pulse;
}

Shiner& ButtonAttention::ShineWhile(eng::GameObject& button, std::function<bool()> condition) {
    eng::RectTransform& own = eng::RectTransform::ensure(button);
    auto& area = eng::RectTransform::create(button.scene(), "ShineArea", &button);
    area.stretchToParent();
    area.gameObject().addComponent<eng::RectMask>();
    area.gameObject().setSiblingIndex(0);
    auto& streak = eng::RectTransform::create(button.scene(), "Shine", &area.gameObject());
    // The size is taken once: a height of 100 gives a streak 80 wide and 100 high, and later
    // changes to the button do not reach it.
    const float height = own.sizeDelta().y * kShineHeight;
    streak.setSizeDelta({height * kShineAspect, height});
    auto& picture = streak.gameObject().addComponent<eng::Image>();
    picture.sprite = eng::SpriteLibrary::shared().get("art/ui/shine.svg");
    auto& shiner = streak.gameObject().addComponent<Shiner>();
    // The picture is a target as well as the shiner, so the streak disappears when the condition
    // ends instead of stopping halfway across.
    switchOn(area.gameObject(), std::move(condition),
             {eng::Ref<eng::Component>(&shiner), eng::Ref<eng::Component>(&picture)});
    return shiner;
}

std::function<bool()> ButtonAttention::WhileReady(eng::GameObject& button) {
    // Looked up once, when the condition is made, so the state container must already be on the
    // button.
    StateContainerRef state(button.getComponent<IEffectStateContainer>());
    return [state] { return state && state->isReady() && !state->isUsed(); };
}

}  // namespace smokestack
