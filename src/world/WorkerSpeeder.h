#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "values/IValue.h"

namespace smokestack {

class Floor;

// A floor's tap control. Taps within the last second speed the floor up, up to a full
// multiplier at `maxClickCount` taps, which also starts a frenzy of `stromboDuration` seconds
// at the full multiplier. On a floor without a worker a tap makes one product instead, at most
// one per `cooldown` seconds. Times are real time, not scaled by the game's time scale.
class WorkerSpeeder : public eng::Component {
public:
    float clickTimeFrame = 1;
    int maxClickCount = 10;
    float maxSpeedMultiplier = 2;
    float stromboDuration = 2;
    float currentSpeedMultiplier = 1;
    std::vector<double> timeLastClicks;
    Handlers OnValueChanged;  // the multiplier was set
    bool strombo = false;
    double stromboStartTime = 0;
    eng::Ref<Floor> floor;
    bool canSpawnProduct = true;
    float cooldown = 0.5f;
    eng::RoutineHandle currentRoutine;

    float CurrentSpeedMultiplier() const { return currentSpeedMultiplier; }
    void OnClick();
    eng::Routine Cooldown();

    void Awake() override;
    void Update() override;

private:
    float tapMultiplier() const;
    void setMultiplier(float m);
    static double now();
};

// The speed-up multiplier of a tap control, for formulas and views. The speeder is a scene
// reference; data can name a floor instead, whose speeder is then used.
class WorkerSpeederMultiplier : public IValue {
public:
    eng::Ref<WorkerSpeeder> workerSpeeder;
    IAccessorPtr<class Floor*> floor;

    double Value() const override;
    Handlers& OnValueChanged() override;

private:
    WorkerSpeeder* speeder() const;
    Handlers own_;
};

}  // namespace smokestack
