/*
 * Checks the offers that pay for a watched video: a worker for a floor, and a free floor with a
 * diamond. A tap on an offer goes to the AdvertisingManager, which talks to a FakeAdService, and
 * the test then plays the service's part by raising its events. watched() reports a reward and
 * then the closing of the video, closedEarly() the closing alone. What the offer paid is read from
 * the floor or factory, the recorded events and the saved prefs.
 */
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"
#include "services/AdvertisingManager.h"
#include "services/FakeAdService.h"
#include "world/AgeWorkersData.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/controls/NewRVFloor.h"
#include "world/controls/RVWorker.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// The manager is given this same id, so that the events raised with it belong to its own rewarded
// video.
constexpr const char* kUnit = "videos";

// The world in the new-features group with the worker record and the advertising manager on a
// fake ad service that has a video ready.
class VideoOffersTest : public WorldTest {
protected:
    // The order matters: the ad service and the feature group are in place before start(), and the
    // manager exists before onInitialized is raised, so that it can hear the event. The engine
    // takes ownership of the fake service.
    void SetUp() override {
        WorldTest::SetUp();
        AdvertisingManager::ResetStatics();
        auto fake = std::make_unique<services_testing::FakeAdService>();
        ads = fake.get();
        t.engine().setAds(std::move(fake));
        setNewFeatures(true);
        start();
        t.scene().createObject("AgeWorkersData").addComponent<AgeWorkersData>();
        auto& manager =
            t.scene().createObject("AdvertisingManager").addComponent<AdvertisingManager>();
        manager.rewardUnitId = kUnit;
        ads->onInitialized.raise();
        ads->rewardedReady = true;
        diamonds = std::make_shared<Consumable>();
        diamonds->key = "Diamonds";
        // Replaces the world's diamonds with a counter that starts from zero and that the tests
        // can read.
        ResourcesManager::instance()->resources[ResourcesManager::Type::Diamonds] = diamonds;
        NewRVFloor::InstallHooks();
    }
    // The video floor hooks outlive a test, so they are cleared before the world they act on is
    // torn down.
    void TearDown() override {
        WorldHooks::setVideoFloorOffer = nullptr;
        WorldHooks::updateVideoFloorCount = nullptr;
        WorldTest::TearDown();
        AdvertisingManager::ResetStatics();
    }
    // The service reports the video watched; `times` reports of the same video.
    void watched(int times = 1) {
        // Rewards come first and the closing last, as one video. Setting rewardedReady again makes
        // another video available for the next tap.
        for (int i = 0; i < times; ++i)
            ads->onRewardReceived.raise(kUnit, {});
        ads->onRewardedHidden.raise(kUnit);
        ads->rewardedReady = true;
    }
    // Closing without a reward report is what marks the video as not watched to the end.
    void closedEarly() {
        ads->onRewardedHidden.raise(kUnit);
        ads->rewardedReady = true;
    }
    int eventCount(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    // Owned by the engine; valid as long as the engine keeps the service.
    services_testing::FakeAdService* ads = nullptr;
    std::shared_ptr<Consumable> diamonds;
};

}  // namespace

TEST_F(VideoOffersTest, AFloorGetsItsWorkerForOneVideoWatchedToTheEnd) {
    lot(0).SetFactory(0);
    Floor& f = floor(0, 0);
    ASSERT_FALSE(f.hasWorker);
    auto& offer = f.rvWorker->addComponent<RVWorker>();
    // The component found its floor by itself when it was added to the floor's rvWorker object.
    EXPECT_EQ(offer.floor.get(), &f);

    // Closed early, or not shown at all: nothing.
    offer.OnClick();
    closedEarly();
    ads->onRewardedDisplayFailed.raise(kUnit, -1);
    EXPECT_FALSE(f.hasWorker);
    EXPECT_EQ(eventCount("UnlockWorker"), 0);

    offer.OnClick();
    // The pending reward type is set by the tap, before any video has been reported as watched.
    EXPECT_EQ(AdvertisingManager::instance()->currentRewardType,
              AdvertisingManager::RVReward::Worker);
    watched(2);  // reported twice: paid once
    EXPECT_TRUE(f.hasWorker);
    EXPECT_EQ(f.videosToWatchToUnlockWorker, 0);
    EXPECT_EQ(eventCount("UnlockWorker"), 1);
    // The unlock is also saved: the JSON in the prefs already holds a worker and 0 videos left for
    // floor 0 of factory 0.
    EXPECT_EQ(AgeWorkers::FromJson(eng::prefs().getString(keys::kAgeWorkers))
                  ->factoryWorkers.at(0)
                  .floorWorkers.at(0),
              (FloorWorkers{true, 0, false}));

    // A floor with its worker asks for no video.
    const int shows = ads->count("show rewarded");
    // The count of shows must not move, which proves that the tap did not even ask for a video.
    offer.OnClick();
    EXPECT_EQ(ads->count("show rewarded"), shows);
}

TEST_F(VideoOffersTest, TwoVideosGiveAFreeFloorAndADiamond) {
    lot(0).SetFactory(0);
    Factory& fac = factory(0);
    auto& offer = fac.gameObject().addComponent<NewRVFloor>();
    EXPECT_EQ(offer.factory.get(), &fac);
    ASSERT_EQ(fac.floorCount(), 1);

    offer.OnClick();
    EXPECT_EQ(offer.rvReward, AdvertisingManager::RVReward::SkipWaitNewFloor);
    closedEarly();
    EXPECT_EQ(fac.videosToWatchToUnlockNewFloor, 2) << "a video closed early counts nothing";
    offer.OnClick();
    // Two reports of one video lower the count by one, from 2 to 1. This first video pays no floor
    // yet.
    watched(2);
    EXPECT_EQ(fac.videosToWatchToUnlockNewFloor, 1);
    EXPECT_EQ(eventCount("SkipWaitFloor"), 1);
    EXPECT_EQ(fac.floorCount(), 1);

    offer.OnClick();
    // With one video left the same button now offers the floor itself, and the next video brings
    // floor 2 and a diamond.
    EXPECT_EQ(offer.rvReward, AdvertisingManager::RVReward::NewFloor);
    watched(2);
    EXPECT_EQ(fac.floorCount(), 2);
    EXPECT_EQ(diamonds->value(), 1);
    EXPECT_EQ(eventCount("NewRewardFloor"), 1);
    EXPECT_EQ(fac.videosToWatchToUnlockNewFloor, 2) << "the new floor starts the offer again";
    EXPECT_FALSE(fac.showRVButton);
}

TEST_F(VideoOffersTest, TheCounterShowsTheVideosWatchedOfTwo) {
    lot(0).SetFactory(0);
    auto& offer = factory(0).gameObject().addComponent<NewRVFloor>();
    auto& text = t.scene().createObject("Counter").addComponent<eng::Label>();
    offer.skipText = eng::Ref<eng::Label>(&text);
    const struct {
        int toWatch;
        // The text shows videos watched, not videos left: 2 - 1 = 1 gives 1/2, and 2 - 0 gives
        // 2/2.
        const char* shown;
    } cases[] = {{2, "<sprite=2>0/2"}, {1, "<sprite=2>1/2"}, {0, "<sprite=2>2/2"}};
    for (const auto& c : cases) {
        offer.UpdateVideosToWatch(c.toWatch);
        EXPECT_EQ(text.text, c.shown);
    }
    // Shown through the factory: the container follows the offer.
    auto& container = t.scene().createObject("Container");
    offer.container = eng::Ref<eng::GameObject>(&container);
    // Set on the factory and not on the offer, so the 1/2 below shows that the hook passes the
    // factory's count on. The loop had left the text at 2/2.
    factory(0).videosToWatchToUnlockNewFloor = 1;
    WorldHooks::setVideoFloorOffer(factory(0), true);
    EXPECT_TRUE(offer.isActive);
    EXPECT_TRUE(container.activeSelf());
    EXPECT_EQ(text.text, "<sprite=2>1/2");
    WorldHooks::setVideoFloorOffer(factory(0), false);
    EXPECT_FALSE(container.activeSelf());
}
