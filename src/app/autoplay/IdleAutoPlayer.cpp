/*
 * Makes a greedy choice from the working list each frame, then compares resource amounts with
 * their targets. OnAwake fills that list from the two base lists, so later additions must go
 * through AddEffect or AddEffectApplier. OnEffectApplied is raised after the effect has been
 * applied and before the thresholds are checked.
 */
#include "app/autoplay/IdleAutoPlayer.h"

#include "economy/Resource.h"
#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace smokestack {

double IdleAutoPlayer::Thresholds::Value() const {
    if (!resource) return 0;
    return valueMode == ValueMode::Earned ? resource->earned() : resource->value();
}

void IdleAutoPlayer::AddEffect(std::shared_ptr<IEffect> effect) {
    effects.push_back(std::move(effect));
}

void IdleAutoPlayer::AddEffectApplier(IEffectApplier& applier) {
    // Borrowed from the applier: an owner that keeps nothing alive.
    IEffect* effect = applier.EffectToApply();
    effects.push_back(std::shared_ptr<IEffect>(std::shared_ptr<IEffect>(), effect));
}

double IdleAutoPlayer::GetPrice(IEffect* effect) {
    if (!effect) return 0;
    IPricedEffect* priced = effect->GetSubEffect<IPricedEffect>();
    return priced ? priced->Price() : 0;
}

void IdleAutoPlayer::OnAwake() {
    for (const auto& effect : baseEffects)
        effects.push_back(effect);
    for (IEffectApplier* applier : baseEffectAppliers)
        if (applier) AddEffectApplier(*applier);
}

void IdleAutoPlayer::OnEnable() {
    // A timeScale changed while the player is active takes effect at the next enable.
    eng::time().setTimeScale(timeScale);
}

void IdleAutoPlayer::OnDisable() {
    eng::time().setTimeScale(1);
}

void IdleAutoPlayer::Update() {
    ApplyCheapestReadyEffect();
    CheckThresholds();
}

void IdleAutoPlayer::ApplyCheapestReadyEffect() {
    // The first of the cheapest: a later effect must be strictly cheaper to win.
    IEffect* chosen = nullptr;
    double chosenPrice = 0;
    for (const auto& effect : effects) {
        if (!effect || !effect->IsReady() || effect->IsUsed()) continue;
        const double price = GetPrice(effect.get());
        // An effect without a price counts as 0 and goes ahead of dearer ones: ready prices 5, 0,
        // 0 pick the second entry.
        if (!chosen || price < chosenPrice) {
            chosen = effect.get();
            chosenPrice = price;
        }
    }
    if (!chosen) return;
    eng::log::infof("Auto apply effect: {0}", chosen->ToString());
    chosen->Apply();
    OnEffectApplied.raise(*chosen);
}

void IdleAutoPlayer::CheckThresholds() {
    for (auto& t : resourceThresholds) {
        const double value = t.Value();
        int reached = 0;
        // The count serves as an index only while targets ascend: with 10, 100, 1000 and a value
        // of 150, reached is 2 and targets[1], 100, is logged.
        for (double target : t.targets)
            if (target <= value) ++reached;
        // A jump over several targets logs just the highest, and a value that falls back does not
        // rearm them.
        if (reached <= t.lastTargetReached) continue;
        eng::log::infof("Reached {0} {1} in {2}s", t.targets[reached - 1],
                        t.resource ? t.resource->name : std::string(),
                        eng::time().timeSinceLevelLoad());
        t.lastTargetReached = reached;
    }
}

}  // namespace smokestack
