#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/AdvertisingManager.h"

namespace eng {
class Animator;
class Button;
class Label;
}  // namespace eng

namespace smokestack {

class Factory;

// A factory's free floor for two rewarded videos (new-features group): the first video takes
// the counter to 1/2, the second unlocks the next floor and pays a diamond.
class NewRVFloor : public eng::Component {
public:
    static constexpr const char* COUNTER_FORMAT = "<sprite=2>{0}/2";

    eng::Ref<Factory> factory;
    eng::Ref<eng::Button> newFloorAds;    // clicks call OnClick
    eng::Ref<eng::GameObject> container;  // shown while the offer is on
    eng::Ref<eng::Label> skipText;        // the video counter
    eng::Ref<eng::Animator> animator;     // may be empty
    AdvertisingManager::RVReward rvReward = AdvertisingManager::RVReward::SkipWaitNewFloor;
    bool isActive = false;

    void OnClick();
    void OnRewarded();
    void SetActive(bool active);
    // The counter: videos watched of the two, from the videos still to watch.
    void UpdateVideosToWatch(int number);

    void Awake() override;
    // Listens to the button (set by then, also when it was set after creation).
    void Start() override;

    // The factory's offer (on its object or under it), or null.
    static NewRVFloor* Of(Factory& factory);
    // The factory's calls reach its offer.
    static void InstallHooks();
};

}  // namespace smokestack
