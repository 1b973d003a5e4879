/*
 * Turns taps into a speed multiplier, or into single products on a floor without a worker. OnClick
 * records a time per tap, Update drops the expired ones, and both derive the multiplier from the
 * count that is left and raise OnValueChanged. WorkerSpeederMultiplier passes that value and event
 * on to formulas and views.
 */
#include "world/WorkerSpeeder.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "world/Floor.h"
#include "world/Switches.h"
#include "world/WorldCalls.h"

namespace smokestack {

double WorkerSpeeder::now() {
    return eng::time().realtimeSinceStartup();
}

void WorkerSpeeder::Awake() {
    if (!floor) floor = eng::Ref<Floor>(gameObject().getComponentInParent<Floor>(true));
    if (eng::Button* button = gameObject().getComponent<eng::Button>()) {
        auto life = lifeToken();
        // The button may still hold this handler once the component is gone, so the token is
        // tested before `this` is touched.
        button->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
}

float WorkerSpeeder::tapMultiplier() const {
    // With 10 taps for the full speed and a maximum of 2, 5 held taps give t = 0.5 and a
    // multiplier of 1.5. A count of 0 or less gives the maximum and avoids the division.
    const float t = maxClickCount > 0 ? std::min(static_cast<float>(timeLastClicks.size()) /
                                                     static_cast<float>(maxClickCount),
                                                 1.0f)
                                      : 1.0f;
    return eng::lerp(1.0f, maxSpeedMultiplier, t);
}

void WorkerSpeeder::setMultiplier(float m) {
    currentSpeedMultiplier = m;
    OnValueChanged.raise();
}

void WorkerSpeeder::OnClick() {
    if (world_calls::dragRunning()) return;
    Floor* f = floor.get();
    const bool worker = !world_switches::newFeatures() || (f && f->hasWorker);
    if (worker) {
        timeLastClicks.push_back(now());
        setMultiplier(strombo ? maxSpeedMultiplier : tapMultiplier());
        // Reached by later taps of a frenzy too, so a tap with the list still full starts the
        // duration again.
        if (static_cast<int>(timeLastClicks.size()) >= maxClickCount) {
            strombo = true;
            stromboStartTime = now();
        }
        return;
    }
    if (!canSpawnProduct) return;
    if (currentRoutine.running()) eng::routines().stop(currentRoutine);
    currentRoutine = startRoutine(Cooldown());
    if (f) f->SpawnProduct();
    if (!world_calls::tutorialFlag("manualProductSpawn")) world_calls::countManualSpawn();
}

eng::Routine WorkerSpeeder::Cooldown() {
    canSpawnProduct = false;
    co_await eng::wait::realSeconds(cooldown);
    canSpawnProduct = true;
}

void WorkerSpeeder::Update() {
    if (timeLastClicks.empty() && !strombo) return;
    const double t = now();
    if (strombo) {
        // Moving each tap on by the frame's length holds its age steady, which keeps the count up
        // through a frenzy. Afterwards the multiplier falls step by step as the taps expire.
        const double dt = eng::time().unscaledDeltaTime();
        for (double& click : timeLastClicks)
            click += dt;
    }
    const std::size_t before = timeLastClicks.size();
    std::erase_if(timeLastClicks, [&](double click) { return click < t - clickTimeFrame; });
    const std::size_t removed = before - timeLastClicks.size();
    if (strombo && t - stromboStartTime > stromboDuration) {
        strombo = false;
        setMultiplier(tapMultiplier());
    } else if (removed > 0) {
        setMultiplier(strombo ? maxSpeedMultiplier : tapMultiplier());
    }
}

WorkerSpeeder* WorkerSpeederMultiplier::speeder() const {
    if (WorkerSpeeder* s = workerSpeeder.get()) return s;
    Floor* f = floor ? floor->Value() : nullptr;
    return f ? f->workerSpeeder.get() : nullptr;
}

double WorkerSpeederMultiplier::Value() const {
    WorkerSpeeder* s = speeder();
    return s ? s->currentSpeedMultiplier : 1;
}

Handlers& WorkerSpeederMultiplier::OnValueChanged() {
    WorkerSpeeder* s = speeder();
    return s ? s->OnValueChanged : own_;
}

}  // namespace smokestack
