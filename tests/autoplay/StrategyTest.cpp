/*
 * Loads auto-play strategies from JSON through the content registry and checks the objects that
 * come out. One test reads the fixture folder and checks the action counts and the merged list of
 * money targets. Another feeds in faulty thresholds and looks for the matching word in the error
 * report. The last applies a loaded strategy to a player and checks that progress through the
 * targets starts again from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AutoplayFixture.h"
#include "app/autoplay/IdleAutoPlayer.h"
#include "app/autoplay/AutoPlayStrategy.h"
#include "engine/content/Content.h"
#include "app/GameKinds.h"
#include "economy/Resource.h"

using namespace smokestack;
using Thresholds = IdleAutoPlayer::Thresholds;

namespace {

// The strategy text is spliced in without quotes, so it must be a complete JSON value. Money is
// defined beside it so that "@Money" has something to refer to.
std::unique_ptr<content::Content> load(const content::ContentRegistry& registry,
                                       const std::string& strategy) {
    return content::Content::loadTexts(registry,
                                       {{"money.json", R"({"Money": {"type": "Currency"}})"},
                                        {"strategy.json", "{\"AutoPlay\": " + strategy + "}"}});
}

}  // namespace

TEST(AutoPlayStrategyTest, TheFixtureStrategyReadsWithEveryAction) {
    content::ContentRegistry registry;
    smokestack::content::registerGameKinds(registry);
    auto content = content::Content::loadFolder(registry, autoplay_testing::fixtureFolder());
    ASSERT_TRUE(content->ok()) << content->errorReport();
    auto strategy = content->get<AutoPlayStrategy>("AutoPlay");
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->effects.size(), 21u) << "eleven actions and ten worker purchases";
    auto everyFloor = content->get<AutoPlayStrategy>("AutoPlayEveryFloor");
    ASSERT_NE(everyFloor, nullptr);
    // Ten floor upgrades take the place of a single one, so 21 - 1 + 10 = 30.
    EXPECT_EQ(everyFloor->effects.size(), 30u) << "with ten floor upgrades for the top one";
    for (const auto& e : strategy->effects)
        EXPECT_NE(e, nullptr);
    ASSERT_EQ(strategy->resourceThresholds.size(), 2u);
    const Thresholds& money = strategy->resourceThresholds[0];
    EXPECT_EQ(money.resource->name, "Money");
    EXPECT_EQ(money.valueMode, Thresholds::ValueMode::Earned);
    // Decades 10 to 1e49 put 1e13 at index 12. The extra 2.2e13 sorts in right behind it at index
    // 13, which makes 49 + 1 = 50 targets.
    ASSERT_EQ(money.targets.size(), 50u) << "49 decades and 2.2e13";
    EXPECT_DOUBLE_EQ(money.targets.front(), 10);
    EXPECT_DOUBLE_EQ(money.targets[12], 1e13);
    EXPECT_DOUBLE_EQ(money.targets[13], 2.2e13) << "merged in ascending order";
    EXPECT_DOUBLE_EQ(money.targets.back(), 1e49);
}

TEST(AutoPlayStrategyTest, FaultyThresholdsAreReported) {
    content::ContentRegistry registry;
    smokestack::content::registerGameKinds(registry);
    // Each pair holds one faulty threshold and a fragment that the error report has to contain.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"resource": "@Money", "valueMode": "Sometimes", "targets": [1]})", "valueMode"},
        {R"({"resource": "@Money", "valueMode": 3, "targets": [1]})", "valueMode"},
        {R"({"resource": "@Money", "decades": [5, 1]})", "decades"},
        {R"({"resource": "@Money"})", "targets"},
        {R"({"targets": [1]})", "resource"},
        {R"({"resource": "@Money", "targets": [1], "target": 2})", "target"},
        {R"(42)", "threshold"},
    };
    for (const auto& [threshold, fragment] : cases) {
        // The raw string stops after a comma, so the pieces join into one object whose only faulty
        // part is the threshold.
        auto content =
            load(registry, std::string(R"({"type": "AutoPlayStrategy", "effects": [],)") +
                               "\"resourceThresholds\": [" + threshold + "]}");
        EXPECT_FALSE(content->ok()) << threshold;
        EXPECT_NE(content->errorReport().find(fragment), std::string::npos)
            << threshold << "\n"
            << content->errorReport();
    }
}

TEST(AutoPlayStrategyTest, ApplyingAStrategyStartsItsThresholdsAfresh) {
    content::ContentRegistry registry;
    smokestack::content::registerGameKinds(registry);
    auto content = load(registry, R"({"type": "AutoPlayStrategy",
        "effects": [{"type": "GoToNextLot"}],
        "resourceThresholds": [{"resource": "@Money", "targets": [100, 10]}]})");
    ASSERT_TRUE(content->ok()) << content->errorReport();
    auto strategy = content->get<AutoPlayStrategy>("AutoPlay");
    // Pretends that both targets were already reached. The count must not travel to the player
    // with the thresholds, while the targets, written as 100, 10, must arrive in ascending order.
    strategy->resourceThresholds[0].lastTargetReached = 2;
    IdleAutoPlayer player;
    strategy->ApplyTo(player);
    ASSERT_EQ(player.baseEffects.size(), 1u);
    ASSERT_EQ(player.resourceThresholds.size(), 1u);
    EXPECT_EQ(player.resourceThresholds[0].lastTargetReached, 0);
    EXPECT_EQ(player.resourceThresholds[0].targets, (std::vector<double>{10, 100}));
}
