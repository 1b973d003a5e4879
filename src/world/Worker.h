#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace eng {
class Animator;
}

namespace smokestack {

class Floor;
class SettableValue;

// The worker figure of a floor: plays the loop of its band ("Button_{age id}{band + 1}") and
// strikes the press once per loop, at TIME_PRESS of it. The strokes are for show; products
// come from the floor's timer.
class Worker : public eng::Component {
public:
    static constexpr float TIME_PRESS = 0.6f;

    eng::Ref<Floor> floor;
    eng::Ref<eng::Animator> animator;
    float lastNormalizedTime = 0;

    // The animation state name for an age id and a band.
    static std::string StateName(const std::string& ageId, int thresholdLevel);

    void Press();
    void UpdateAnimation();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void unsubscribe();

    eng::EventId statHandler_ = 0;
    eng::EventId ageHandler_ = 0;
    std::weak_ptr<SettableValue> ageValue_;  // the age value subscribed to
    bool subscribed_ = false;
};

}  // namespace smokestack
