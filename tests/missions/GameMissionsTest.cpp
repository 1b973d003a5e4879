#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "core/GameHooks.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "persistence/DataManager.h"
#include "progression/AgesManager.h"
#include "progression/CEOsManager.h"
#include "progression/MissionAccessors.h"
#include "progression/MissionButton.h"
#include "progression/MissionSellFactory.h"
#include "progression/MissionsManager.h"
#include "progression/MissionsPopup.h"
#include "support/TestEngine.h"
#include "ui/Popup.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

using namespace smokestack;

namespace {

constexpr const char* kCards = "MissionsCanvas/MissionsPopup/Container/Panel/Missions/Mission";
constexpr const char* kNotif = "Canvas/HUD/MissionsButton/Notif";

// The game's own content and scene.
class GameMissionsTest : public ::testing::Test {
protected:
    std::unique_ptr<content::Content> content;
    testing_support::TestEngine t;

    void SetUp() override {
        DataManager::ResetStatics();
        const auto dir = resolveContentDir({});
        eng::SpriteLibrary::shared().setRoot(dir);
        content = loadGameContent(dir);
        ASSERT_TRUE(content->ok()) << content->errorReport();
    }
    // A fresh game, or (`earnAndSpend`) one whose slots hold the pool's two earn missions and
    // its spend mission, whose progress only the test moves.
    void start(bool earnAndSpend = true) {
        if (earnAndSpend)
            eng::prefs().setString(
                MissionsManager::CURRENT_MISSIONS_KEY,
                R"([{"$type":"MissionEarnResource","Id":"EarnMoney","target":100,"rewardAmount":4},)"
                R"({"$type":"MissionEarnResource","Id":"EarnMoneyLong","target":100,"rewardAmount":9},)"
                R"({"$type":"MissionSpendResource","Id":"SpendMoney","target":100,"rewardAmount":5}])");
        t.engine().loadScene([this](eng::Scene& s) { scene::buildGameScene(s, *content, {}); });
        t.frame();
    }
    void TearDown() override {
        MissionsManager::doingMissionTutorial = false;
        DataManager::ResetStatics();
    }

    MissionsManager& missions() { return *MissionsManager::instance(); }
    MissionsPopup& popup() { return *MissionsPopup::instance(); }
    Consumable& diamonds() { return *content->get<Consumable>("Diamonds"); }
    MissionData& mission(int slot) { return *missions().GetCurrentMission(slot); }
    eng::GameObject* find(const std::string& path) { return t.scene().findObject(path); }
    MissionButton& card(int slot) {
        return *find(kCards + std::to_string(slot))->getComponent<MissionButton>();
    }
    void run(double seconds) {
        for (double s = 0; s < seconds - 1e-9; s += 1.0 / 60)
            t.frame();
    }
    // The mission in `slot` at `done` of its target of 100.
    void setProgress(int slot, double done) { mission(slot).currentValue = done; }
};

}  // namespace

TEST_F(GameMissionsTest, AFreshGameOffersThreeMissionsAndThePoolKeepsMore) {
    start(false);
    auto settings = content->get<MissionsSettings>("Missions");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->simultaneousMissions, 3);
    int offerable = 0;
    for (const auto& m : settings->missions) {
        EXPECT_EQ(dynamic_cast<MissionSellFactory*>(m.get()), nullptr)
            << m->Id << ": selling factories is left out of the pool";
        EXPECT_EQ(m->rewardResource.get(), &diamonds()) << m->Id;
        offerable += m->IsAccessible();
    }
    EXPECT_GE(offerable, 4) << "more offerable missions than slots";
    ASSERT_EQ(missions().CurrentMissionsCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(mission(i).IsAccessible()) << mission(i).Id;

    // The CEO mission waits for CEOs to unlock.
    MissionDataPtr ceos;
    for (const auto& m : settings->missions)
        if (m->Id == "UnlockCEOs") ceos = m;
    ASSERT_TRUE(ceos);
    CEOsManager& managers = *CEOsManager::instance();
    const std::size_t all = managers.availableCEOs().size();
    ASSERT_GT(all, 1u);
    EXPECT_TRUE(ceos->IsAccessible()) << "CEOs left to unlock";
    while (managers.unlockedCEOs().size() < all) managers.UnlockRandomCEO();
    EXPECT_FALSE(ceos->IsAccessible()) << "every CEO unlocked";
}

TEST_F(GameMissionsTest, FloorsAreCountedOverTheWholeGame) {
    start();
    auto ten = std::make_shared<SettableValue>();
    ten->preferencesKey = "Ten";
    ten->SetValue(10);
    FloorsBuiltTotal built;
    built.floorsPerFactory = ten;
    FloorsBuiltMax most;
    most.floorsPerFactory = ten;
    EXPECT_EQ(built.Value(), 0);
    EXPECT_EQ(most.Value(), 50);
    LotsContainer::instance()->GetLot(0)->SetFactory(0);
    t.frame();
    EXPECT_EQ(built.Value(), 1);
    content->get<SettableValue>("CurrentAgeValue")->SetValue(1);  // five factories behind
    EXPECT_EQ(most.Value(), 100);
}

TEST_F(GameMissionsTest, ACompleteFactoryPaysDiamondsWithItsToken) {
    start();
    Lot& lot = *LotsContainer::instance()->GetLot(0);
    lot.SetFactory(0);
    t.frame();
    const double before = diamonds().value();
    lot.factory->floorCountStat->SetLevel(10);
    t.frame();
    EXPECT_EQ(AgesManager::instance()->tokens->Value(), 1);
    EXPECT_EQ(diamonds().value(), before + 25);
}

TEST_F(GameMissionsTest, ACardShowsWhetherItsMissionCanBeClaimed) {
    start();
    setProgress(0, 99);
    setProgress(1, 100);
    setProgress(2, 20);
    popup().Show();
    t.frame();
    struct Expected {
        int slot;
        bool complete;
    };
    for (const Expected& e : {Expected{0, false}, Expected{1, true}, Expected{2, false}}) {
        MissionButton& c = card(e.slot);
        EXPECT_EQ(c.bgImg->color, e.complete ? c.completeColor : c.nonCompleteColor) << e.slot;
        EXPECT_EQ(c.completeGO->activeSelf(), e.complete) << e.slot;
        EXPECT_EQ(c.nonCompleteGO->activeSelf(), !e.complete) << e.slot;
        EXPECT_EQ(c.collectButton->interactable, e.complete) << e.slot;
        EXPECT_FLOAT_EQ(c.progressBar->value(),
                        static_cast<float>(mission(e.slot).currentValue / 100));
    }
    EXPECT_EQ(card(0).descriptionTxt->text.empty(), false);
    EXPECT_TRUE(find(kNotif)->activeSelf());
    popup().popup->Close();
    t.frame();
    EXPECT_TRUE(find(kNotif)->activeSelf()) << "also with the popup closed";
    setProgress(1, 0);
    t.frame();
    EXPECT_FALSE(find(kNotif)->activeSelf());
}

TEST_F(GameMissionsTest, AClaimFliesOneDiamondPerRewardAndPaysOnce) {
    start();
    std::vector<RewardBurstRequest> bursts;
    auto saved = GameHooks::rewardBurst;
    GameHooks::rewardBurst = [&](const RewardBurstRequest& r) { bursts.push_back(r); };
    setProgress(1, 100);
    mission(1).rewardAmount = 25;
    popup().Show();
    t.frame();
    const double before = diamonds().value();
    card(1).collectButton->submit();
    GameHooks::rewardBurst = saved;

    EXPECT_EQ(diamonds().value(), before + 25);
    ASSERT_EQ(bursts.size(), 1u);
    const RewardBurstRequest& b = bursts[0];
    EXPECT_EQ(b.count, 25);
    EXPECT_EQ(b.origin, &card(1).collectButton->gameObject());
    EXPECT_EQ(b.target, ResourcesManager::displays()[ResourcesManager::Type::Diamonds].get());
    EXPECT_EQ(b.bitTemplate,
              ResourcesManager::instance()->bitTemplates[ResourcesManager::Type::Diamonds]);
    EXPECT_FLOAT_EQ(b.distance, 150);
    EXPECT_FLOAT_EQ(b.timeOut, 0.3f);
    EXPECT_FLOAT_EQ(b.timeIn, 0.2f);
    EXPECT_FLOAT_EQ(b.timeInBetween, 0.05f);
    for (int i = 0; i < b.count; ++i)
        b.bitLanded(i, b.count);
    EXPECT_EQ(diamonds().displayValue(), diamonds().value()) << "caught up with the last bit";

    // The new mission pops in.
    EXPECT_FLOAT_EQ(card(1).transform().localScale().x, MissionButton::NEW_MISSION_FROM);
    EXPECT_FALSE(mission(1).IsComplete()) << "a fresh start";
    run(0.35);
    EXPECT_FLOAT_EQ(card(1).transform().localScale().x, 1);
}

TEST_F(GameMissionsTest, SkipAllReplacesTheSlotsOneAfterAnotherBehindItsCooldown) {
    start();
    for (int i = 0; i < 3; ++i)
        setProgress(i, 50);
    popup().Show();
    t.frame();
    eng::Button& skip = *popup().skipAllMissionsBtn;
    ASSERT_TRUE(skip.interactable);
    skip.submit();
    // Slot 0 at once; then one slot every 0.1 s, each card popping in. A fresh start leaves
    // no progress of 50 anywhere.
    EXPECT_NE(mission(0).currentValue, 50);
    EXPECT_EQ(mission(1).currentValue, 50);
    EXPECT_FLOAT_EQ(card(0).transform().localScale().x, MissionButton::NEW_MISSION_FROM);
    run(0.05);
    EXPECT_EQ(mission(1).currentValue, 50) << "not before 0.1 s";
    run(0.07);
    EXPECT_NE(mission(1).currentValue, 50);
    EXPECT_EQ(mission(2).currentValue, 50);
    run(0.12);
    EXPECT_NE(mission(2).currentValue, 50);
    EXPECT_EQ(diamonds().value(), 0) << "no reward";

    run(1);
    EXPECT_FALSE(skip.interactable) << "cooling down";
    skip.submit();
    popup().SkipAllMissions();
    EXPECT_FALSE(popup().skipping()) << "the gate holds";
    auto cooldown = content->get<TemporaryValue>("MissionSkipCooldown");
    EXPECT_NEAR(cooldown->duration(), 900 - 1.25, 0.05) << "15 minutes from the skip";
    cooldown->setDuration(0.2);  // the rest of the 15 minutes
    run(0.5);
    EXPECT_TRUE(skip.interactable);
}
