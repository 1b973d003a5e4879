#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/AdvertisingManager.h"

namespace eng {
class Button;
}

namespace smokestack {

class Floor;

// The free-worker offer of a floor without its worker (new-features group): one rewarded video
// takes one off the videos the floor still needs; at none left the floor has its worker.
class RVWorker : public eng::Component {
public:
    eng::Ref<Floor> floor;
    AdvertisingManager::RVReward rvReward = AdvertisingManager::RVReward::Worker;
    eng::Ref<eng::Button> button;  // clicks call OnClick (the button on this object when not set)

    // Asks for a video while the floor still needs one.
    void OnClick();
    // The video was watched: one video fewer to go, the record saved, the unlock reported.
    void OnRewarded();

    void Awake() override;
    // Listens to the button (set by then, also when it was set after creation).
    void Start() override;
};

}  // namespace smokestack
