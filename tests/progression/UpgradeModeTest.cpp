/*
 * Checks how an upgrade mode turns a stat and an amount of money into a number of levels, and how
 * the manager that holds the current mode stores, publishes and toggles it. The first test works
 * on modes alone. The later ones fill in a manager's modes by hand and call UpdateMode before
 * reading or toggling, because the component is added while its list is still unset. The last one
 * drives the toggle button through simulated touch input, with a frame after each change of the
 * touch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PrefsStore.h"
#include "engine/ui/Button.h"
#include "input/InputManager.h"
#include "progression/UpgradeModeManager.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatValues.h"
#include "values/MappingFunction.h"

using namespace smokestack;
using testing_support::TestEngine;

namespace {

// A stat whose every level costs 10, with milestones at levels 10 and 25.
std::shared_ptr<IncrementalStat> tenPerLevel() {
    auto s = std::make_shared<IncrementalStat>();
    s->name = s->preferencesKey = "Press";
    s->initialLevel = std::make_shared<AbsoluteValue>(1);
    s->maxLevel = std::make_shared<AbsoluteValue>(100);
    auto cost = std::make_shared<MappingFunction>();
    cost->formula = "10";
    s->costFunction = cost;
    s->mainValueFunction = std::make_shared<MappingFunction>();
    s->thresholds = {10, 25};
    return s;
}

}  // namespace

TEST(UpgradeMode, LevelsAndDescriptions) {
    TestEngine t;
    auto stat = tenPerLevel();
    stat->SetLevel(4);
    struct Case {
        UpgradeMode mode;
        double money;
        int levels;
        const char* description;
    };
    const Case cases[] = {
        {{UpgradeCalc::Absolute, 1}, 0, 1, "x1"},
        {{UpgradeCalc::Absolute, 2.9}, 1000, 2, "x2.9"},
        {{UpgradeCalc::Relative, 0.5}, 70, 4, "x50%"},  // ceiling of half of 7
        {{UpgradeCalc::Relative, 0.5}, 0, 1, "x50%"},   // nothing affordable: one level
        {{UpgradeCalc::Next}, 0, 6, "NEXT"},            // level 4 to the milestone at 10
        {{UpgradeCalc::Max}, 75, 7, "MAX"},
        {{UpgradeCalc::Max}, 5, 1, "MAX"},
        {{static_cast<UpgradeCalc>(9)}, 100, 1, "error"},
    };
    // The flat cost of 10 makes the affordable count easy to follow: 70 buys 7 levels, half of
    // that is 3.5, and the ceiling gives 4, while 75 buys 7 whole levels. One level is the floor
    // even when the money covers none.
    for (const Case& c : cases) {
        EXPECT_EQ(c.mode.GetUpgradeLevels(*stat, c.money), c.levels) << c.description;
        EXPECT_EQ(c.mode.Description(), c.description);
    }
}

TEST(UpgradeModeManager, TheChoiceLastsAcrossLaunchesWhenPersistent) {
    testing_support::ScratchDir dir;
    const std::vector<UpgradeMode> modes = {
        {UpgradeCalc::Absolute, 1}, {UpgradeCalc::Absolute, 10}, {UpgradeCalc::Max}};
    {
        // This engine is quit and destroyed before the next one opens the same directory, so the
        // second launch can only know the choice from what was stored there.
        TestEngine t(dir.path());
        auto& m = t.scene().createObject("Modes").addComponent<UpgradeModeManager>();
        m.modes = modes;
        m.UpdateMode();
        m.ToggleMode();
        m.ToggleMode();
        // Two toggles take the index from 0 to 2, the last of the three modes.
        EXPECT_EQ(m.GetModeDescription(), "MAX");
        t.engine().quit();
    }
    TestEngine t(dir.path());
    auto& m = t.scene().createObject("Modes").addComponent<UpgradeModeManager>();
    m.modes = modes;
    m.UpdateMode();
    EXPECT_EQ(m.GetModeDescription(), "MAX");
    // The default of -1 cannot be mistaken for a stored index, so a missing key fails here.
    EXPECT_EQ(t.engine().prefs().getInt(UpgradeModeManager::PERSISTENT_INDEX_KEY, -1), 2);
    m.ToggleMode();
    EXPECT_EQ(m.GetModeDescription(), "x1") << "round again";

    // Not persistent: every launch starts at the first mode, and nothing is stored.
    auto& other = t.scene().createObject("Other").addComponent<UpgradeModeManager>();
    other.persistent = false;
    other.modes = modes;
    other.UpdateMode();
    other.ToggleMode();
    EXPECT_EQ(other.currentModeIndexNonPersistent, 1);
}

TEST(UpgradeModeManager, CostViewsAndUpgradesAskTheCurrentMode) {
    TestEngine t;
    auto& m = t.scene().createObject("Modes").addComponent<UpgradeModeManager>();
    m.modes = {{UpgradeCalc::Absolute, 10}};
    m.UpdateMode();
    auto stat = tenPerLevel();
    ASSERT_TRUE(IncrementalStatCost::upgradeLevels);
    // Passing no money still gives 10, since an absolute mode does not depend on what can be
    // afforded.
    EXPECT_EQ(IncrementalStatCost::upgradeLevels(*stat, 0), 10);
    t.scene().destroyImmediate(m.gameObject());
    EXPECT_FALSE(IncrementalStatCost::upgradeLevels) << "gone with the manager";
}

TEST(UpgradeModeToggleButton, OnlyATapTogglesTheMode) {
    TestEngine t;
    t.scene().createObject("InputManager").addComponent<InputManager>();
    auto& m = t.scene().createObject("Modes").addComponent<UpgradeModeManager>();
    m.persistent = false;
    m.modes = {{UpgradeCalc::Absolute, 1}, {UpgradeCalc::Absolute, 10}};
    m.UpdateMode();
    auto& toggle = t.scene().createObject("Toggle").addComponent<UpgradeModeToggleButton>();
    t.frame();
    toggle.OnClick();  // no touch at all (drag state None)
    EXPECT_EQ(m.GetModeDescription(), "x1");
    t.engine().input().press({100, 100});
    t.frame();
    toggle.OnClick();  // a press not yet a drag: a tap
    EXPECT_EQ(m.GetModeDescription(), "x10");
    // With two modes a wrongly accepted click would wrap round to x1, so staying at x10 shows that
    // the drag was ignored.
    t.engine().input().moveTo({300, 100});
    t.frame();
    toggle.OnClick();  // the press turned into a drag
    EXPECT_EQ(m.GetModeDescription(), "x10");
}
