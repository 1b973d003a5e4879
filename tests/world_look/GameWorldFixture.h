#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "support/TestEngine.h"

namespace smokestack {
class Consumable;
class Factory;
class Floor;
class Lot;
class LotSelector;
class LotsContainer;
}  // namespace smokestack

namespace world_look_testing {

// The game's own scene, headless, on the game's content folder: the world with its look and
// controls, the managers, the camera and the HUD.
class GameWorldTest : public ::testing::Test {
protected:
    std::unique_ptr<smokestack::content::Content> content;
    testing_support::TestEngine t;
    std::vector<std::string> events;

    void SetUp() override;
    void TearDown() override;

    // Builds the scene and runs its first frames.
    void start();
    smokestack::LotsContainer& lots();
    smokestack::LotSelector& selector();
    smokestack::Lot& lot(int index);
    smokestack::Factory& factory(int index);
    smokestack::Floor& floor(int lot, int index);
    smokestack::Consumable& money();
    // Builds catalogue kind `kind` on lot `index` (owning the lots up to it).
    void build(int index, int kind);
    void setFloors(int lot, int count);
    void run(double seconds) { t.engine().runFor(seconds, 1.0 / 60.0); }
    eng::GameObject* find(const std::string& path);
};

}  // namespace world_look_testing
