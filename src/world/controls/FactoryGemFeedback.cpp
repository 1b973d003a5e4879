/*
 * Plays a timed overlay that shows how many lots hold a finished factory, such as 3/5. Show builds
 * one tween sequence: the background fades in, the container pops up, the button appears if every
 * lot is complete, and after a pause it all closes again. The sequence handle is the shared state:
 * Show, TimeMachine, Dismiss and OnDestroy each stop the running one, so that its later steps
 * don't disturb what they set up.
 */
#include "world/controls/FactoryGemFeedback.h"

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.get())
        if (o->activeSelf() != active) o->setActive(active);
}

eng::TweenRef fade(eng::Image& image, float alpha, float duration) {
    // The tween holds an eng::Ref and tests it at each step, because the image can go away while
    // the fade runs. Tying the fade to the image's object lets killTarget find it.
    eng::Ref<eng::Image> target(&image);
    return eng::tweens()
        .to([target] { return target ? target->color.a : 0.0f; },
            [target](float a) {
                if (target) target->setAlpha(a);
            },
            alpha, duration)
        .target(image.gameObject());
}

// The factory stands at its highest floor count (one without a highest has none).
bool HasAllItsFloors(const Factory& factory) {
    const FactoryIncrementalStat* floors = factory.floorCountStat.get();
    return floors && floors->maxLevel &&
           static_cast<double>(factory.floorCount()) == floors->maxLevel->Value();
}

}  // namespace

void FactoryGemFeedback::OnAwake() {
    setActive(container, false);
    setActive(button, false);
    if (eng::Image* image = bg.get()) image->setAlpha(0);
}

void FactoryGemFeedback::OnDestroy() {
    stop();
    MonoSingleton::OnDestroy();
}

void FactoryGemFeedback::stop() {
    sequence_.kill();
    sequence_.reset();
}

void FactoryGemFeedback::Count(int& completed, int& total) {
    completed = total = 0;
    LotsContainer* lots = LotsContainer::instance();
    if (!lots) return;
    for (const auto& ref : lots->Lots()) {
        Lot* lot = ref.get();
        if (!lot) continue;
        // Counted before looking at the factory, so an empty lot still adds to the total: five
        // lots with four finished factories and one empty give 4/5.
        ++total;
        Factory* factory = lot->GetFactory();
        if (lot->hasFactory && factory && HasAllItsFloors(*factory)) ++completed;
    }
}

void FactoryGemFeedback::Show() {
    int completed = 0, total = 0;
    Count(completed, total);
    if (eng::Label* text = countTxt.get()) text->setText(eng::format("{0}/{1}", completed, total));
    stop();
    setActive(button, false);
    setActive(container, true);
    if (eng::GameObject* c = container.get()) c->transform().setLocalScale(0.0f);

    eng::Tweens& tweens = eng::tweens();
    sequence_ = tweens.sequence();
    sequence_.target(gameObject());
    if (eng::Image* image = bg.get()) sequence_.append(fade(*image, BG_OPACITY, FADE_DURATION));
    if (eng::GameObject* c = container.get())
        sequence_.append(tweens.scaleTo(c->transform(), 1.0f, POP_DURATION));
    // Without the test on total, 0/0 would pass for complete. The result is captured by value, so
    // the button follows the count shown in the text.
    const bool all = total > 0 && completed == total;
    auto life = lifeToken();
    sequence_.appendCallback([life, this, all] {
        if (life->alive && all) setActive(button, true);
    });
    // With all parts present, the fade and pop take 0.4 s, the hold lasts until 3.9 s and the
    // shrink ends at 4.0 s.
    sequence_.appendInterval(SHOW_DURATION);
    if (eng::GameObject* c = container.get())
        sequence_.append(tweens.scaleTo(c->transform(), 0.0f, SHRINK_DURATION));
    sequence_.appendCallback([life, this] {
        if (!life->alive) return;
        setActive(button, false);
        setActive(container, false);
        if (eng::Image* image = bg.get()) fade(*image, 0.0f, FADE_DURATION);
    });
}

void FactoryGemFeedback::TimeMachine() {
    stop();
    setActive(button, false);
    if (eng::GameObject* c = container.get()) c->transform().setLocalScale(0.0f);
    setActive(container, false);
    if (eng::Image* image = bg.get()) {
        // The closing fade runs outside sequence_, so stop() does not reach it; left running, it
        // would overwrite the alpha set next.
        eng::tweens().killTarget(image->gameObject());
        image->setAlpha(0);
    }
    if (LotSelector* selector = LotSelector::instance()) selector->GoToIndex(-1, true);
    world_calls::logEvent("AutoScroll", {{"From", std::string("Ruby s Feedback")},
                                         {"To", std::string("TimeMachine")}});
}

void FactoryGemFeedback::Dismiss() {
    eng::GameObject* c = container.get();
    // Ignores a call while nothing is shown.
    if (!c || !c->activeSelf()) return;
    stop();
    setActive(button, false);
    eng::Ref<eng::GameObject> shown(c);
    // Captures the container's reference and not this, so the container is switched off even if
    // this component is gone by then.
    eng::tweens().scaleTo(c->transform(), 0.0f, SHRINK_DURATION).onComplete([shown] {
        if (eng::GameObject* o = shown.get()) o->setActive(false);
    });
    if (eng::Image* image = bg.get()) {
        eng::tweens().killTarget(image->gameObject());
        fade(*image, 0.0f, FADE_DURATION);
    }
}

void FactoryGemFeedback::InstallHooks() {
    WorldHooks::showFactoryCompleteFeedback = [](Factory&) {
        if (FactoryGemFeedback* feedback = FactoryGemFeedback::instance()) feedback->Show();
    };
}

}  // namespace smokestack
