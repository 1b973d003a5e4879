/*
 * Plays reward bursts: copies of a bit template spread in a circle around an origin, then fly one
 * by one into a target counter. OnAwake installs the GameHooks handler that leads to Explosion,
 * which adjusts the burst after a floor purchase and starts the burst routine. The routine runs
 * over many frames, so it holds its objects weakly and looks them up again after waiting.
 * FeedbackBuyProfit::profitFeedback chooses, after the spread, whether the bits fly in or fade
 * away.
 */
#include "rewards/FlySpawnsManager.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/GameHooks.h"
#include "core/SoundCues.h"
#include "economy/views/ResourceView.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "world/FactoriesManager.h"
#include "world/controls/FeedbackBuyProfit.h"

namespace smokestack {

namespace {

constexpr float PI = 3.1415927f;
constexpr float SPREAD_POP_TIME = 0.1f;    // a new bit grows to full size
constexpr float UNIQUE_GEM_SHRINK = 0.2f;  // the unique gem shrinks away as it arrives
// burst recognises the special gem by this name alone, so a template under another name would
// arrive without shrinking.
constexpr const char* UNIQUE_GEM_COPY = "UniqueGem(Clone)";

bool isGemCounter(const eng::GameObject* target) {
    const ResourceView* view = target ? target->getComponent<ResourceView>() : nullptr;
    return view && view->type == ResourcesManager::Type::Diamonds;
}

// Canvas units to the units the bits move in: pixels on a screen overlay, world units on a
// world-space canvas; 1 outside any canvas.
float canvasScale(const eng::GameObject& target) {
    // A distance of 150 becomes 75 pixels on an overlay with scale factor 0.5, or 1.5 world units
    // on a world canvas scaled by 0.01.
    const eng::Canvas* canvas = eng::Canvas::rootOf(target);
    if (!canvas) return 1;
    if (canvas->renderMode == eng::RenderMode::Overlay) return canvas->scaleFactor;
    return canvas->transform().lossyScale().x;
}

// Where the bits appear: the origin's position, seen on the screen when it lies in another
// hierarchy than a target on a screen overlay (a burst from a world object into a counter). An
// origin on a screen overlay of its own (a popup's button) is on the screen already.
eng::Vec3 startPoint(const eng::GameObject& origin, const eng::GameObject& target) {
    const eng::Vec3 p = origin.transform().position();
    const eng::GameObject& a = const_cast<eng::GameObject&>(origin).root();
    const eng::GameObject& b = const_cast<eng::GameObject&>(target).root();
    const eng::Canvas* canvas = eng::Canvas::rootOf(target);
    // In these cases the origin's position already uses the target's coordinates, or there is no
    // screen overlay to convert it for.
    if (&a == &b || !canvas || canvas->renderMode != eng::RenderMode::Overlay) return p;
    const eng::Canvas* from = eng::Canvas::rootOf(origin);
    if (from && from->renderMode == eng::RenderMode::Overlay) return p;
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return p;
    const eng::Vec3 s = camera->worldToScreenPoint(p);
    // The depth is dropped so that the bits lie in the plane of the overlay.
    return {s.x, s.y, 0};
}

void setAlpha(eng::GameObject& bit, float alpha) {
    std::vector<eng::Graphic*> graphics;
    bit.getComponentsInChildren(graphics, true);
    for (eng::Graphic* g : graphics)
        g->color.a = alpha;
}

eng::Routine unpopNextFrame(eng::Ref<eng::GameObject> target) {
    co_await eng::wait::nextFrame();
    // Restores a scale of 1, not the earlier one, so a target is expected to rest at scale 1.
    if (eng::GameObject* o = target.get()) o->transform().setLocalScale(1.0f);
}

}  // namespace

void FlySpawnsManager::OnAwake() {
    // The hook is global, so it holds the manager weakly and does nothing once the manager is
    // gone.
    eng::Ref<FlySpawnsManager> self(this);
    GameHooks::rewardBurst = [self](const RewardBurstRequest& r) {
        if (FlySpawnsManager* m = self.get())
            m->Explosion(r.bitTemplate, r.count, r.origin, r.target, r.distance, r.timeOut,
                         r.timeIn, r.timeInBetween, r.bitLanded);
    };
}

void FlySpawnsManager::OnDestroy() {
    GameHooks::rewardBurst = nullptr;
    MonoSingleton<FlySpawnsManager>::OnDestroy();
}

void FlySpawnsManager::Explosion(eng::PrefabPtr bitTemplate, int count, eng::GameObject* origin,
                                 eng::GameObject* target, float distance, float timeOut,
                                 float timeIn, float timeInBetween, BitCallback bitCallback) {
    FactoriesManager* factories = FactoriesManager::instance();
    // The gem burst that follows a floor purchase shows the one special gem, more slowly.
    if (factories && factories->buyingNewFloor && isGemCounter(target)) {
        if (uniqueGemTemplate) bitTemplate = uniqueGemTemplate;
        // Cleared at once so that only the first gem burst after the purchase is treated this way.
        // The longer times apply even when there is no unique gem template.
        factories->buyingNewFloor = false;
        timeIn += UNIQUE_GEM_EXTRA_TIME;
        timeOut += UNIQUE_GEM_EXTRA_TIME;
    }
    startRoutine(burst(std::move(bitTemplate), count, eng::Ref<eng::GameObject>(origin),
                       eng::Ref<eng::GameObject>(target), distance, timeOut, timeIn, timeInBetween,
                       std::move(bitCallback)));
}

void FlySpawnsManager::pop(eng::GameObject& target) {
    // Set rather than multiplied, so bits landing in quick succession do not make the counter grow
    // further and further.
    target.transform().setLocalScale(TARGET_SCALE_POP);
    startRoutine(unpopNextFrame(eng::Ref<eng::GameObject>(&target)));
}

eng::Routine FlySpawnsManager::burst(eng::PrefabPtr bitTemplate, int count,
                                     eng::Ref<eng::GameObject> origin,
                                     eng::Ref<eng::GameObject> target, float distance,
                                     float timeOut, float timeIn, float timeInBetween,
                                     BitCallback bitCallback) {
    eng::GameObject* to = target.get();
    eng::GameObject* from = origin.get();
    // Leaves before running_ is raised, so the count stays balanced with the decrement at the end.
    if (!bitTemplate || !to || !from || count <= 0) co_return;
    ++running_;
    distance *= canvasScale(*to);
    const eng::Vec3 p = startPoint(*from, *to);

    std::vector<eng::Ref<eng::GameObject>> bits;
    for (int i = 0; i < count; ++i) {
        // The bits become siblings of the target, because the flight in moves them to the target's
        // local position, which is only right under the same parent.
        eng::GameObject& bit = eng::scene().instantiate(*bitTemplate, to->parent());
        bit.transform().setPosition(p);
        eng::tweens()
            .scaleTo(bit.transform(), 1.0f, SPREAD_POP_TIME)
            .ease(eng::Ease::OutQuad)
            .unscaled();
        // Spaces the bits evenly around a full turn: with a count of 4 and a distance of 75, bit 0
        // goes 75 to the right and bit 1 goes 75 up.
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(count);
        const eng::Vec3 offset{distance * std::cos(angle), distance * std::sin(angle), 0};
        eng::tweens()
            .moveTo(bit.transform(), p + offset, timeOut)
            .ease(eng::Ease::OutQuad)
            .unscaled();
        bits.emplace_back(&bit);
    }
    // Waits in real time, as the tweens are unscaled too, so that the move outwards is over before
    // the next move of the same bit begins.
    co_await eng::wait::realSeconds(timeOut);

    if (!FeedbackBuyProfit::profitFeedback) {
        eng::Ref<FlySpawnsManager> self(this);
        for (int i = 0; i < count; ++i) {
            eng::GameObject* bit = bits[static_cast<std::size_t>(i)].get();
            eng::GameObject* counter = target.get();
            // A bit or counter that has gone is passed over, and that bit gives no callback, so a
            // caller may hear of fewer than count landings.
            if (bit && counter) {
                if (bit->name() == UNIQUE_GEM_COPY)
                    eng::tweens()
                        .scaleTo(bit->transform(), 0.0f, UNIQUE_GEM_SHRINK)
                        .ease(eng::Ease::OutQuad)
                        .delay(timeOut - UNIQUE_GEM_SHRINK)
                        .unscaled();
                eng::Ref<eng::GameObject> flying(bit);
                eng::tweens()
                    .moveLocalTo(bit->transform(), counter->transform().localPosition(), timeIn)
                    .ease(eng::Ease::InQuad)
                    .unscaled()
                    .onComplete([self, flying, target, bitCallback, i, count] {
                        if (eng::GameObject* b = flying.get()) eng::scene().destroy(*b);
                        eng::GameObject* t = target.get();
                        // The counter may vanish during the flight; the pop is then left out, but
                        // the sound and the callback still follow. Indices start at 0, so the last
                        // of 5 bits reports 4 and 5.
                        if (FlySpawnsManager* m = self.get(); m && t) m->pop(*t);
                        playSound(sound_cues::COIN_LAND);
                        if (bitCallback) bitCallback(i, count);
                    });
            }
            // Staggers the departures: with 0.05 seconds between 10 bits, the last one leaves 0.45
            // seconds after the first.
            co_await eng::wait::realSeconds(timeInBetween);
        }
    } else {
        // Here the bits fade out together where they spread to, over timeIn, without a sound, a
        // pop or a callback.
        for (auto& ref : bits)
            if (eng::GameObject* bit = ref.get()) {
                eng::Ref<eng::GameObject> fading(bit);
                eng::tweens()
                    .to([] { return 1.0f; },
                        [fading](float a) {
                            if (eng::GameObject* b = fading.get()) setAlpha(*b, a);
                        },
                        0.0f, timeIn)
                    .ease(eng::Ease::InQuad)
                    .unscaled()
                    .target(*bit)
                    .onComplete([fading] {
                        if (eng::GameObject* b = fading.get()) eng::scene().destroy(*b);
                    });
            }
    }
    // Reset when the burst ends, so that the choice to fade does not carry over to the next one.
    FeedbackBuyProfit::profitFeedback = false;
    // Bits may still be in the air at this point, as the routine waits only timeInBetween after
    // the last departure and not for the landing.
    --running_;
}

}  // namespace smokestack
