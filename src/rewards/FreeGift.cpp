/*
 * Runs the gift overlay as a chain of tweens and delayed calls, from Show through Collect to
 * close. Show resets the parts, fades in the dimmer, scales up the overlay and only then offers
 * the button. Collect stores the entry and pays at once, then plays the opening, and two timers
 * started there lead to payReward and close. The flags showing_ and collecting_ order the steps:
 * Show is refused while the first is set, Collect unless the first is set and the second is not.
 * Callbacks that use this object first check its life token, since they may run after it is gone.
 */
#include "rewards/FreeGift.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/GameHooks.h"
#include "core/SoundCues.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "economy/views/CashFly.h"
#include "economy/views/ResourceAccessors.h"
#include "economy/views/SceneObjectAccessors.h"
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/PrefsStore.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "persistence/Keys.h"
#include "values/Adapters.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

constexpr float SHOW_DELAY = 1;
constexpr float BG_ALPHA = 0.8f;
constexpr float BG_FADE = 0.2f;
constexpr float SCALE_IN = 0.2f;
constexpr float SHAKE_SECONDS = 3;
constexpr float SHAKE_STRENGTH = 10;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 30;
constexpr int SHAKE_LOOPS = 10;
// LID_Y and GEM_Y are end positions on the anchored y axis, not offsets from where the lid and gem
// rest.
constexpr float LID_Y = 300;
constexpr float LID_SECONDS = 1;
constexpr float GEM_DELAY = 0.5f;
constexpr float GEM_Y = 150;
constexpr float GEM_SECONDS = 1;
constexpr float CLOSE_AT = 3.5f;
constexpr float SCALE_OUT = 0.1f;

// Reads and writes the alpha through a Ref, so an image destroyed during the fade turns the
// remaining steps into no-ops.
eng::TweenRef fade(eng::Image& image, float alpha, float duration) {
    eng::Ref<eng::Image> ref(&image);
    return eng::tweens()
        .to([ref] { return ref ? ref->color.a : 0.0f; },
            [ref](float a) {
                if (eng::Image* i = ref.get()) i->color = i->color.withAlpha(a);
            },
            alpha, duration)
        .target(image.gameObject());
}

// Only y is driven: x is read again at each step, so a change of x made meanwhile is kept.
eng::TweenRef moveY(eng::RectTransform& rt, float y, float duration) {
    eng::Ref<eng::RectTransform> ref(&rt);
    return eng::tweens()
        .to([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
            [ref](float v) {
                if (eng::RectTransform* r = ref.get())
                    r->setAnchoredPosition({r->anchoredPosition().x, v});
            },
            y, duration)
        .target(rt.gameObject());
}

float anchoredY(eng::RectTransform* rt) {
    return rt ? rt->anchoredPosition().y : 0.0f;
}

void setAnchoredY(eng::RectTransform* rt, float y) {
    if (rt) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}

void cue(const char* name) {
    if (GameHooks::playSound) GameHooks::playSound(name);
}

}  // namespace

bool FreeGift::Collected() {
    return eng::prefs().hasKey(keys::kFreeGift);
}

bool FreeGift::canCollect() const {
    const eng::GameObject* b = button.get();
    return showing_ && !collecting_ && b && b->activeInHierarchy();
}

void FreeGift::OnAwake() {
    // The review request shows the gift while this overlay exists.
    GameHooks::showFreeGift = [] {
        // The instance is looked up when the hook is called, so the hook holds no pointer of its
        // own to this object.
        if (FreeGift* gift = instance()) gift->Show();
    };
}

// Where the lid, the glow and the gem rest in the closed box, taken once, before they first move.
void FreeGift::takeRestingPlaces() {
    // Show runs this each time, but after a collection the parts stand at their end positions.
    // Measuring again would make those the new resting places, so the first values are kept.
    if (restingTaken_) return;
    restingTaken_ = true;
    if (eng::Image* lid = boxTop.get())
        lidStartY_ = anchoredY(&eng::RectTransform::ensure(lid->gameObject()));
    glowStartY_ = anchoredY(glow.get());
    gemStartY_ = anchoredY(gem.get());
}

void FreeGift::OnDestroy() {
    stopTweens();
    GameHooks::showFreeGift = nullptr;
    MonoSingleton<FreeGift>::OnDestroy();
}

void FreeGift::stopTweens() {
    tweener.kill();
    // The object can be destroyed after the engine has gone, when there is no tween system to ask.
    if (eng::Engine::hasCurrent()) eng::tweens().killTarget(this);
}

void FreeGift::Show() {
    eng::GameObject* overlay = container.get();
    // showing_ stays set until the closing fade has ended, so a Show during the closing animation
    // does nothing.
    if (!overlay || showing_) return;
    stopTweens();
    takeRestingPlaces();
    cue(sound_cues::POPUP_OPEN);
    showing_ = true;
    collecting_ = false;
    // The button stays hidden until the box is at full size, which keeps canCollect false during
    // the entrance.
    if (eng::GameObject* b = button.get()) b->setActive(false);
    // A shown gift starts closed, whatever a collection before left behind.
    if (eng::Image* lid = boxTop.get()) {
        setAnchoredY(&eng::RectTransform::ensure(lid->gameObject()), lidStartY_);
        lid->color = lid->color.withAlpha(1);
    }
    setAnchoredY(glow.get(), glowStartY_);
    setAnchoredY(gem.get(), gemStartY_);
    overlay->setActive(true);
    overlay->transform().setLocalScale(0.0f);
    if (eng::Label* text = gemRewardTxt.get()) text->setText(eng::format("x{0}", reward));

    auto life = lifeToken();
    eng::Ref<eng::GameObject> overlayRef(overlay);
    // With a dimmer the button appears about 1.4 seconds after Show: 1 of waiting, 0.2 of fading
    // and 0.2 of scaling. Without one the fade is left out and it takes 1.2.
    eng::SequenceRef show = eng::tweens().sequence().id(this);
    show.appendInterval(SHOW_DELAY);
    if (eng::Image* dim = bg.get()) show.append(fade(*dim, BG_ALPHA, BG_FADE));
    show.appendCallback([this, life, overlayRef] {
        if (!life->alive) return;
        if (eng::Image* dim = bg.get()) dim->raycastTarget = true;
        if (eng::GameObject* o = overlayRef.get())
            eng::tweens().scaleTo(o->transform(), 1.0f, SCALE_IN).id(this).onComplete([this, life] {
                // Collect needs only showing_, so it can run before the scaling ends; the button
                // and the shaking must not come back then.
                if (!life->alive || collecting_) return;
                if (eng::GameObject* b = button.get()) b->setActive(true);
                // The shaking is kept in tweener so that Collect can stop it alone. It lasts 10
                // loops of 3 seconds, 30 in all, unless stopped sooner.
                if (eng::Image* b = box.get())
                    tweener = eng::tweens()
                                  .shakeRotationZ(b->transform(), SHAKE_SECONDS, SHAKE_STRENGTH,
                                                  SHAKE_VIBRATO, SHAKE_RANDOMNESS, false)
                                  .loops(SHAKE_LOOPS);
            });
    });
}

void FreeGift::Collect() {
    if (!showing_ || collecting_) return;
    // Set before anything is paid, so a second call returns above and can't pay the reward twice.
    collecting_ = true;
    cue(sound_cues::COLLECT);
    eng::prefs().setInt(keys::kFreeGift, 1);
    world_calls::logEvent("FreeGift");
    if (ResourcesManager* resources = ResourcesManager::instance())
        if (Consumable* diamonds = resources->Get(ResourcesManager::Type::Diamonds))
            diamonds->Increment(reward, false);

    if (eng::GameObject* b = button.get()) b->setActive(false);
    tweener.kill();
    if (eng::Image* b = box.get()) {
        // Killing the shake leaves the box at whatever tilt it had reached, so z is set upright
        // and the other two angles are kept.
        eng::Vec3 angles = b->transform().localEulerAngles();
        b->transform().setLocalEulerAngles({angles.x, angles.y, 0});
    }
    if (eng::Image* lid = boxTop.get()) {
        moveY(eng::RectTransform::ensure(lid->gameObject()), LID_Y, LID_SECONDS).id(this);
        fade(*lid, 0, LID_SECONDS).id(this);
    }
    auto life = lifeToken();
    // The gem starts at 0.5 seconds and rises for 1, so the bits leave at about 1.5. Closing
    // starts at 3.5, which gives them about 2 seconds before the overlay shrinks.
    eng::tweens()
        .delayedCall(GEM_DELAY,
                     [this, life] {
                         if (!life->alive) return;
                         if (eng::RectTransform* g = glow.get())
                             moveY(*g, GEM_Y, GEM_SECONDS).id(this);
                         eng::RectTransform* g = gem.get();
                         // Without a gem there is no rise whose end could start the bits, so they
                         // leave right away.
                         if (!g) {
                             payReward();
                             return;
                         }
                         moveY(*g, GEM_Y, GEM_SECONDS).id(this).onComplete([this, life] {
                             if (life->alive) payReward();
                         });
                     })
        .id(this);
    // Closing has its own timer and doesn't wait for the gem or the bits, so the overlay goes away
    // even when either is missing.
    eng::tweens()
        .delayedCall(CLOSE_AT,
                     [this, life] {
                         if (life->alive) close();
                     })
        .id(this);
}

// The diamonds are already in the resource: their bits fly from the gem into the counter, which
// climbs with them.
void FreeGift::payReward() {
    ResourcesManager* resources = ResourcesManager::instance();
    std::shared_ptr<Consumable> diamonds = resources ? resources->diamonds : nullptr;
    if (!diamonds) return;
    CashFly bits;
    auto bit = std::make_shared<ResourceBitTemplate>();
    bit->resource = ResourcesManager::Type::Diamonds;
    bits.bitTemplate = bit;
    // The number of bits is capped, not the reward: a reward of 20 flies 10 bits, 3 flies 3, and 0
    // or less still flies one.
    bits.count = std::make_shared<AbsoluteValue>(std::clamp(reward, 1, MAX_BITS));
    eng::RectTransform* from = gem.get();
    bits.origin = std::make_shared<FixedSceneObject>(from ? &from->gameObject() : nullptr);
    auto counter = std::make_shared<ResourceDisplay>();
    counter->resource = ResourcesManager::Type::Diamonds;
    bits.target = counter;
    bits.distance = BITS_SPREAD;
    bits.resource = diamonds;
    bits.Apply();
}

void FreeGift::close() {
    eng::GameObject* overlay = container.get();
    auto life = lifeToken();
    // Runs once the overlay has shrunk, or at once when there is none. It stops the dimmer from
    // catching touches before fading it, so the game can be touched during that last 0.2 seconds.
    auto closed = [this, life] {
        if (!life->alive) return;
        if (eng::Image* dim = bg.get()) dim->raycastTarget = false;
        if (eng::GameObject* o = container.get()) o->setActive(false);
        auto done = [this, life] {
            if (!life->alive) return;
            // Both flags are cleared before the request goes out, so a Show made from inside it
            // would not be refused as already showing.
            showing_ = false;
            collecting_ = false;
            if (reviewRequest) reviewRequest();
        };
        if (eng::Image* dim = bg.get())
            fade(*dim, 0, BG_FADE).id(this).onComplete(done);
        else
            done();
    };
    if (!overlay) {
        closed();
        return;
    }
    eng::tweens().scaleTo(overlay->transform(), 0.0f, SCALE_OUT).id(this).onComplete(closed);
}

}  // namespace smokestack
