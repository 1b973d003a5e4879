#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "support/TestEngine.h"

namespace smokestack {
class CEO;
class CEOsManager;
class Consumable;
class Factory;
class IEffect;
class Variable;
}  // namespace smokestack

namespace ceo_testing {

// Three CEOs in display order: Ada (passive +50% Speed a level, active x3 Speed for 60 s, then
// 600 s of cooldown), Rex (passive +30 min Away Time a level, active x2 Speed for 120 s, 300 s
// cooldown) and Bo (passive x0.9 a level on the permit time, active x4 Speed for 30 s, 90 s
// cooldown); an unlock stat priced 5, 10, 15 diamonds; the screens' level-up and activate
// effects (ThisCEO: the CEO popup's); a small factory world of two lots.
std::string ceoContent(int unlockSeed = 0);

// The game's pieces the CEOs touch: the main loop (away time capped by Away Time), resources,
// the factory world and the managers from ceoContent().
class CEOTest : public ::testing::Test {
protected:
    smokestack::content::ContentRegistry registry;
    std::unique_ptr<smokestack::content::Content> content;
    std::unique_ptr<testing_support::TestEngine> t;
    std::vector<std::string> events;  // "Name:param=value,..." in the order sent

    void SetUp() override;
    void TearDown() override;

    // A fresh install: content read again, an engine with empty preferences.
    void fresh(int unlockSeed = 0);
    // Loads the scene (again, on the same preferences) and runs its first frame.
    void start();
    // The game goes to the background for `seconds` and comes back.
    void away(double seconds);

    smokestack::CEOsManager& manager();
    smokestack::CEO& ceo(const std::string& id);
    smokestack::Variable& variable(const std::string& name);
    smokestack::Factory& factory(int lot);
    std::shared_ptr<smokestack::IEffect> effect(const std::string& json);
    void unlock(const std::string& id, int level = 1);
};

}  // namespace ceo_testing
