/*
 * Checks the effect that pays a reward for a watched video, from its readiness to its payment, and
 * the ways such an effect comes about: through the reward hooks and from content texts. The
 * fixture starts the ad service with a video loaded; a test then applies the effect, raises the
 * service's events and reads the counters of a reward it still holds. The last test covers the
 * button's loading state, which follows the same readiness of the ad service.
 */
#include <memory>
#include <string>

#include "AdsFixture.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "effects/EmbeddedEffect.h"
#include "persistence/DataManager.h"
#include "rewards/RVButton.h"
#include "rewards/RewardHooks.h"
#include "rewards/RewardVideos.h"
#include "rewards/WatchRV.h"
#include "services/AdvertisingManager.h"

using namespace smokestack;
using services_testing::AdsTest;
using RVReward = AdvertisingManager::RVReward;

namespace {

// A reward that counts how often it was paid.
class CountedReward : public EmbeddedEffect {
public:
    int paid = 0;
    // Set by the tests to steer what the video effect around this reward reports.
    bool ready = true;
    bool used = false;
    void Apply() override { ++paid; }
    bool IsReady() override { return ready; }
    bool IsUsed() override { return used; }
};

// Brings up the ad service, raises its initialized event and marks a video as loaded, so a test
// can apply an effect at once.
class VideoRewardTest : public AdsTest {
protected:
    void SetUp() override {
        // The override replaces the base's set-up, so it has to call it first; the lines below
        // already use what the base prepares.
        AdsTest::SetUp();
        start();
        ads->onInitialized.raise();
        ads->rewardedReady = true;
    }
    // Raises just the reward report and not the closing of the video, so payment must not wait for
    // the latter.
    void watched() { ads->onRewardReceived.raise(REWARD, {}); }

    // Handed to the effects as a shared pointer, so the test can read the count even after an
    // effect is gone.
    std::shared_ptr<CountedReward> reward = std::make_shared<CountedReward>();
};

}  // namespace

// Readiness needs a loaded video and, where there is a reward, a ready one: a loaded video with an
// unready reward gives false. Being used comes from the reward alone, so the last row is used
// although no video is loaded, and the row before it is both ready and used.
TEST_F(VideoRewardTest, AVideoRewardIsReadyWhileAVideoIsAndItsRewardCanBePaid) {
    const struct {
        bool videoReady;
        bool withReward, rewardReady, rewardUsed;
        bool ready, used;
    } cases[] = {
        {true, false, false, false, true, false}, {false, false, false, false, false, false},
        {true, true, true, false, true, false},   {false, true, true, false, false, false},
        {true, true, false, false, false, false}, {true, true, true, true, true, true},
        {false, true, true, true, false, true},
    };
    for (const auto& c : cases) {
        ads->rewardedReady = c.videoReady;
        reward->ready = c.rewardReady;
        reward->used = c.rewardUsed;
        // Rows without a reward pass null, which the effect must accept: it is then ready whenever
        // a video is, and not used.
        WatchRV effect(RVReward::Boost, c.withReward ? reward : nullptr);
        EXPECT_EQ(effect.IsReady(), c.ready) << c.videoReady << c.withReward << c.rewardReady;
        EXPECT_EQ(effect.IsUsed(), c.used) << c.videoReady << c.withReward << c.rewardUsed;
    }
}

TEST_F(VideoRewardTest, AVideoThatFailsOrIsClosedEarlyPaysNothing) {
    WatchRV effect(RVReward::CollectMultiplier, reward);
    effect.Apply();
    EXPECT_EQ(ads->count("show rewarded"), 1);
    EXPECT_EQ(manager().currentRewardType, RVReward::CollectMultiplier);
    ads->onRewardedDisplayFailed.raise(REWARD, -1);
    // Marks a video as loaded again, so the second Apply has one to show after the failure of the
    // first.
    ads->rewardedReady = true;
    effect.Apply();
    ads->onRewardedHidden.raise(REWARD);  // closed before its end
    EXPECT_EQ(reward->paid, 0);
    EXPECT_EQ(DataManager::saveData.rewardedVideoCount, 0);

    // With no video ready nothing shows and nothing is paid.
    ads->rewardedReady = false;
    WatchRV other(RVReward::Boost, std::make_shared<CountedReward>());
    other.Apply();
    // Still the two shows from before; applying without a loaded video added none.
    EXPECT_EQ(ads->count("show rewarded"), 2);
    EXPECT_EQ(reward->paid, 0);
}

// The reports come at 0, 2 and 8 seconds after the video is shown. The second falls within five
// seconds of the first and changes neither the count nor the payment; the third is late enough to
// count but belongs to a video that has paid.
TEST_F(VideoRewardTest, AVideoReportedTwiceWithinFiveSecondsPaysAndCountsOnce) {
    WatchRV effect(RVReward::Boost, reward);
    effect.Apply();
    watched();
    advance(2);
    watched();
    EXPECT_EQ(reward->paid, 1);
    EXPECT_EQ(DataManager::saveData.rewardedVideoCount, 1);
    EXPECT_EQ(count("rv_finished"), 1);
    // Still the same video later on: the service counts it, the reward is not paid again.
    advance(6);
    watched();
    EXPECT_EQ(reward->paid, 1);

    // The next video pays its own reward, even at once.
    auto next = std::make_shared<CountedReward>();
    // No time passes between the last report and the new video's, so the five-second rule must not
    // swallow the report of a different video.
    ads->rewardedReady = true;
    WatchRV second(RVReward::SkipWait, next);
    second.Apply();
    watched();
    EXPECT_EQ(next->paid, 1);
    EXPECT_EQ(reward->paid, 1);
}

// The effect is destroyed between showing the video and the report, so the payment may not reach
// back into it.
TEST_F(VideoRewardTest, TheRewardIsPaidAlsoWhenItsButtonIsGoneByThen) {
    {
        WatchRV effect(RVReward::CrateGold, reward);
        effect.Apply();
    }
    watched();
    EXPECT_EQ(reward->paid, 1);
}

TEST_F(VideoRewardTest, TheRewardsOffersAreVideosOfTheirKindOnceVideosExist) {
    EXPECT_EQ(RewardHooks::WatchVideo("CrateGems", reward), nullptr) << "no videos yet";
    // The hook gives null before this call and a video effect after it.
    RewardVideos::Install();
    auto video = std::dynamic_pointer_cast<WatchRV>(RewardHooks::WatchVideo("CrateGems", reward));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->rewardType, RVReward::CrateGems);
    EXPECT_EQ(video->onReward, reward);
    EXPECT_TRUE(RewardHooks::VideoReady());
    ads->rewardedReady = false;
    EXPECT_FALSE(RewardHooks::VideoReady());
    // The name has to match in full: this one is merely the beginning of CrateGems and CrateGold.
    EXPECT_EQ(RewardHooks::WatchVideo("Crate", reward), nullptr) << "no such kind";
    // The hooks are static and outlast the test, so the videos are taken out again for whatever
    // runs next in this process.
    RewardVideos::Uninstall();
}

// A kind that is unknown or absent is a load error that names the field, rather than a silent
// default. The first bad text has just the start of a valid kind, the second has no kind at all.
TEST_F(VideoRewardTest, ContentNamesTheKindOfEveryVideoReward) {
    content::ContentRegistry registry;
    content::registerGameKinds(registry);
    auto good = content::Content::loadTexts(
        registry, {{"v.json", R"({"V": {"type": "WatchRV", "rewardType": "SpinWheel",
                                        "onReward": {"type": "Composite", "subActions": []}}})"}});
    ASSERT_TRUE(good->ok()) << good->errorReport();
    auto video = good->get<WatchRV>("V");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->rewardType, RVReward::SpinWheel);
    // The nested reward is built as an object of its own, even with an empty list of sub-actions.
    EXPECT_NE(video->onReward, nullptr);
    for (const char* bad :
         {R"({"V": {"type": "WatchRV", "rewardType": "Spin"}})", R"({"V": {"type": "WatchRV"}})"}) {
        auto loaded = content::Content::loadTexts(registry, {{"v.json", bad}});
        EXPECT_FALSE(loaded->ok()) << bad;
        EXPECT_NE(loaded->errorReport().find("rewardType"), std::string::npos) << bad;
    }
}

TEST_F(VideoRewardTest, AVideoButtonShowsItsLoadingStateExactlyWhileNoVideoIsReady) {
    auto& button = t->scene().createObject("Watch").addComponent<RVButton>();
    auto& loading = t->scene().createObject("Loading");
    button.loading = eng::Ref<eng::GameObject>(&loading);
    // The sequence covers both changes and a repeated frame with a video ready, where the state
    // has to hold still.
    for (bool ready : {false, true, true, false}) {
        ads->rewardedReady = ready;
        t->frame();
        EXPECT_EQ(loading.activeSelf(), !ready) << ready;
    }
}
