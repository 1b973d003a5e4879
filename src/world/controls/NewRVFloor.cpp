/*
 * Runs a factory's offer of a floor for rewarded videos. The factory's hooks switch the offer and
 * refresh its counter; a tap picks the kind of reward from the videos still to watch and asks for
 * a video. OnRewarded then lowers the count and, for the last video, also raises the floor level
 * and pays a diamond. The kind chosen at the tap is kept in rvReward until the reward arrives.
 */
#include "world/controls/NewRVFloor.h"

#include <cstdlib>

#include "core/GameHooks.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "effects/TriggerHaptic.h"
#include "engine/Animator.h"
#include "engine/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/AgesManager.h"
#include "services/OncePerVideo.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

using RVReward = AdvertisingManager::RVReward;

std::string currentAgeId() {
    AgesManager* ages = AgesManager::instance();
    return ages ? ages->CurrentAgeId() : std::string();
}

// The one diamond of a free floor flies from the offer to the diamond counter.
void flyGem(eng::GameObject* from) {
    if (!GameHooks::rewardBurst) return;
    ResourcesManager* resources = ResourcesManager::instance();
    const auto& displays = ResourcesManager::displays();
    auto counter = displays.find(ResourcesManager::Type::Diamonds);
    RewardBurstRequest burst;
    // Without a resources manager or a diamond template the request still goes out, with
    // bitTemplate left at its default.
    if (resources) {
        auto bit = resources->bitTemplates.find(ResourcesManager::Type::Diamonds);
        if (bit != resources->bitTemplates.end()) burst.bitTemplate = bit->second;
    }
    burst.count = 1;
    burst.origin = from;
    // A missing diamond counter gives a null target; the request is sent all the same.
    burst.target = counter == displays.end() ? nullptr : counter->second.get();
    burst.distance = 150;
    burst.timeOut = 0.3f;
    burst.timeIn = 0.2f;
    burst.timeInBetween = 0.05f;
    GameHooks::rewardBurst(burst);
}

}  // namespace

void NewRVFloor::Awake() {
    if (!factory) factory = eng::Ref<Factory>(gameObject().getComponentInParent<Factory>(true));
}

void NewRVFloor::Start() {
    if (eng::Button* b = newFloorAds.get()) {
        auto life = lifeToken();
        b->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
}

void NewRVFloor::OnClick() {
    Factory* f = factory.get();
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (!f || !ads) return;
    // With 2 videos to go this is SkipWaitNewFloor, which only takes the count to 1; with 1 to go
    // it is NewFloor, which adds the floor.
    rvReward =
        f->videosToWatchToUnlockNewFloor < 2 ? RVReward::NewFloor : RVReward::SkipWaitNewFloor;
    // The video may outlast this offer, so the callback holds a Ref and looks the offer up again
    // instead of using `this`.
    eng::Ref<NewRVFloor> self(this);
    ads->showRewardedVideo(rvReward, OncePerVideo([self] {
                               if (NewRVFloor* offer = self.get()) offer->OnRewarded();
                           }));
}

// Branches on the kind stored at the tap, not on the count, so a count that changed during the
// video does not alter which reward is given.
void NewRVFloor::OnRewarded() {
    Factory* f = factory.get();
    if (!f) return;
    const std::string lot = std::to_string(f->lotIndex());
    if (rvReward == RVReward::NewFloor) {
        f->SetVideosToWatchToUnlockNewFloor(f->videosToWatchToUnlockNewFloor - 1);
        f->BuyingNewFloor();
        // The floor went up some other way since the offer showed: nothing past the top.
        FactoryIncrementalStat* floors = f->floorCountStat.get();
        if (floors && !floors->HasReachedMaxLevel()) floors->SetLevel(floors->Level() + 1);
        TriggerHaptic haptic;
        haptic.hapticType = eng::HapticKind::Failure;
        haptic.Apply();
        flyGem(newFloorAds ? &newFloorAds->gameObject() : &gameObject());
        // The diamond is credited here, apart from the flight, so it is paid even when no burst
        // hook is set.
        if (ResourcesManager* resources = ResourcesManager::instance())
            if (Consumable* diamonds = resources->Get(ResourcesManager::Type::Diamonds))
                diamonds->Increment(1, true);
        world_calls::logEvent("NewRewardFloor", {{"Age", currentAgeId()},
                                                 {"LotIndex", lot},
                                                 {"FloorIndex", std::to_string(f->floorCount())}});
    } else if (rvReward == RVReward::SkipWaitNewFloor) {
        // The first video adds no floor, so the event reports the floor still to come: with 4
        // floors standing it logs 5.
        f->SetVideosToWatchToUnlockNewFloor(f->videosToWatchToUnlockNewFloor - 1);
        world_calls::logEvent("SkipWaitFloor",
                              {{"Age", currentAgeId()},
                               {"LotIndex", lot},
                               {"FloorIndex", std::to_string(f->floorCount() + 1)}});
    }
}

// The container is touched only on a real change, but each call with true sets the animator state
// again and refreshes the counter from the factory.
void NewRVFloor::SetActive(bool active) {
    if (eng::GameObject* c = container.get())
        if (c->activeSelf() != active) c->setActive(active);
    isActive = active;
    if (!active) return;
    if (eng::Animator* a = animator.get()) a->SetInteger("ButtonState", 1);
    if (Factory* f = factory.get()) UpdateVideosToWatch(f->videosToWatchToUnlockNewFloor);
}

// Turns videos left into videos watched: 2 left shows 0/2, 1 left shows 1/2 and 0 left shows 2/2.
void NewRVFloor::UpdateVideosToWatch(int number) {
    if (eng::Label* text = skipText.get())
        text->setText(eng::format(COUNTER_FORMAT, std::abs(number - 2)));
}

NewRVFloor* NewRVFloor::Of(Factory& factory) {
    return factory.gameObject().getComponentInChildren<NewRVFloor>(true);
}

// The hooks look the offer up on each call, so they hold no pointer to a factory or an offer; a
// factory without an offer ignores them.
void NewRVFloor::InstallHooks() {
    WorldHooks::setVideoFloorOffer = [](Factory& factory, bool active) {
        if (NewRVFloor* offer = Of(factory)) offer->SetActive(active);
    };
    WorldHooks::updateVideoFloorCount = [](Factory& factory, int videos) {
        if (NewRVFloor* offer = Of(factory)) offer->UpdateVideosToWatch(videos);
    };
}

}  // namespace smokestack
