#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CEOFixture.h"
#include "app/autoplay/PacingRecorder.h"
#include "app/autoplay/PacingReport.h"
#include "economy/Consumable.h"
#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "values/IncrementalStatEmbedded.h"
#include "world/Factory.h"
#include "world/LotSelector.h"

using namespace smokestack;
using ceo_testing::CEOTest;

// The automatic player levels and activates each CEO through the screens' own effects, read
// again for that CEO.
TEST_F(CEOTest, ForCEOPlaysTheScreensEffectForItsCEO) {
    start();
    auto levelUp = effect(R"({"type": "ForCEO", "ceo": "@Bo", "effect": "CEOLevelUpEffect"})");
    auto activate = effect(R"({"type": "ForCEO", "ceo": "@Bo", "effect": "CEOActivateEffect"})");
    ASSERT_TRUE(levelUp && activate);
    EXPECT_EQ(activate->ToString(), "ForCEO Bo: CEOActivateEffect");
    auto diamonds = content->get<Consumable>("Diamonds");
    diamonds->Increment(100, true);
    // Locked: neither is ready, whatever the diamonds.
    EXPECT_FALSE(levelUp->IsReady());
    EXPECT_FALSE(activate->IsReady());
    unlock("bo");
    ASSERT_TRUE(levelUp->IsReady());
    levelUp->Apply();
    EXPECT_EQ(ceo("bo").upgradeStat->Level(), 2);
    EXPECT_DOUBLE_EQ(diamonds->value(), 90);
    ASSERT_TRUE(activate->IsReady());
    activate->Apply();
    EXPECT_TRUE(ceo("bo").isActivated());
    EXPECT_TRUE(activate->IsUsed());
    EXPECT_FALSE(ceo("ada").isActivated());
}

TEST_F(CEOTest, AFreeCEOTakesAFactoryWithoutOne) {
    start();
    factory(0);
    factory(1);
    auto assign = effect(R"({"type": "AssignFreeCEO", "factory": {"type": "CurrentFactory"}})");
    EXPECT_FALSE(assign->IsReady());  // nobody unlocked
    unlock("rex");
    unlock("ada");
    ASSERT_TRUE(assign->IsReady());
    assign->Apply();  // the first in the list's order
    EXPECT_EQ(factory(0).currentCEOId(), "ada");
    EXPECT_FALSE(assign->IsReady());  // this factory has one
    LotSelector::instance()->SetCurrent(1);
    ASSERT_TRUE(assign->IsReady());
    assign->Apply();
    EXPECT_EQ(factory(1).currentCEOId(), "rex");
    factory(1).UnassignCEO();
    unlock("bo");
    assign->Apply();
    EXPECT_EQ(factory(1).currentCEOId(), "rex");  // Bo is free too, but Rex comes first
}

TEST_F(CEOTest, ThePacingRecordCountsUnlocksAndBoostUptime) {
    start();
    PacingRecorder* recorder = nullptr;
    t->engine().scene().createObject("Recorder");
    recorder = &t->engine().scene().findObject("Recorder")->addComponent<PacingRecorder>();
    t->frame();
    unlock("ada");
    unlock("bo");
    ceo("bo").ActivateActive();  // 30 s of boost
    t->engine().runFor(60);
    ASSERT_TRUE(recorder->hasCEOs());
    const PacingEvent* second = recorder->Find(PacingEvent::Kind::CEOUnlocked, -1, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "CEO 2 unlocked");
    // One of two CEOs boosted for 30 of the 60 s.
    EXPECT_NEAR(recorder->ceoActiveUptime(), 0.25, 0.01);
    const std::string csv = PacingReport(*recorder).Csv();
    EXPECT_NE(csv.find(",ceos_unlocked,ceos_active\n"), std::string::npos);
    EXPECT_NE(csv.find("\n1,"), std::string::npos);
    EXPECT_NE(csv.find(",2,0\n"), std::string::npos);  // minute 1: both unlocked, the boost over
}
