/*
 * Offers a floor's worker for rewarded videos. A tap asks for a video only while the floor still
 * needs one; the reward then lowers the floor's count, saves the record and logs the event.
 */
#include "world/controls/RVWorker.h"

#include "engine/ui/Button.h"
#include "progression/AgesManager.h"
#include "services/OncePerVideo.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/WorldCalls.h"

namespace smokestack {

void RVWorker::Awake() {
    // A floor assigned beforehand wins over the one found among the parents.
    if (!floor) floor = eng::Ref<Floor>(gameObject().getComponentInParent<Floor>(true));
}

void RVWorker::Start() {
    if (!button) button = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    if (eng::Button* b = button.get()) {
        auto life = lifeToken();
        b->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
}

void RVWorker::OnClick() {
    Floor* f = floor.get();
    AdvertisingManager* ads = AdvertisingManager::instance();
    // A floor that needs no video more has nothing to pay one for.
    if (!f || !ads || f->VideosToWatchToUnlockWorker() <= 0) return;
    rvReward = AdvertisingManager::RVReward::Worker;
    // The floor may be gone when the video ends, so the callback checks its Ref before paying out.
    eng::Ref<RVWorker> self(this);
    ads->showRewardedVideo(rvReward, OncePerVideo([self] {
                               if (RVWorker* worker = self.get()) worker->OnRewarded();
                           }));
}

void RVWorker::OnRewarded() {
    Floor* f = floor.get();
    if (!f) return;
    if (!world_calls::tutorialFlag("buyWorker")) world_calls::setTutorialFlag("buyWorker");
    // Lowered before the save below, so that the record holds the new count: from 1 it goes to 0,
    // and OnClick then asks for no further video.
    f->SetVideosToWatchToUnlockWorker(f->VideosToWatchToUnlockWorker() - 1);
    world_calls::saveWorkerRecord();

    AgesManager* ages = AgesManager::instance();
    Factory* factory = f->factory();
    // Lot 0 and an empty age stand in when the factory or the ages manager cannot be found.
    world_calls::logEvent("UnlockWorker",
                          {{"Age", ages ? ages->CurrentAgeId() : std::string()},
                           {"LotIndex", std::to_string(factory ? factory->lotIndex() : 0)},
                           {"FloorIndex", std::to_string(f->index())},
                           {"Price", std::string("1 Rewarded Ads")}});
}

}  // namespace smokestack
