#pragma once

#include <functional>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace smokestack {

// Reward bursts: reward bits spread in a circle around where a reward came from, then fly one
// after another into a counter, telling the caller as each lands (so the counter can climb step
// by step). Bursts run on real time, unaffected by slow motion or a frozen game clock, and on
// this manager, so one outlives the popup that started it. Every reward burst of the game comes
// here (the burst hook is this manager's while it exists).
class FlySpawnsManager : public MonoSingleton<FlySpawnsManager> {
public:
    static constexpr float TARGET_SCALE_POP = 1.2f;  // the counter's scale as a bit lands
    // A gem burst right after a floor was bought: one kind of gem, and this much longer each way.
    static constexpr float UNIQUE_GEM_EXTRA_TIME = 0.5f;

    using BitCallback = std::function<void(int index, int total)>;

    eng::PrefabPtr uniqueGemTemplate;

    // Starts a burst of `count` copies of `bitTemplate` from `origin` into `target` and returns
    // at once: they spread `distance` out over `timeOut` seconds, then leave for the target
    // `timeInBetween` apart, each taking `timeIn`; `bitCallback(i, count)` runs as bit i lands.
    void Explosion(eng::PrefabPtr bitTemplate, int count, eng::GameObject* origin,
                   eng::GameObject* target, float distance, float timeOut, float timeIn,
                   float timeInBetween, BitCallback bitCallback = {});

    // Bursts started and not yet over (all bits sent).
    int runningBursts() const { return running_; }

    void OnAwake() override;
    void OnDestroy() override;

private:
    eng::Routine burst(eng::PrefabPtr bitTemplate, int count, eng::Ref<eng::GameObject> origin,
                       eng::Ref<eng::GameObject> target, float distance, float timeOut,
                       float timeIn, float timeInBetween, BitCallback bitCallback);
    void pop(eng::GameObject& target);

    int running_ = 0;
};

}  // namespace smokestack
