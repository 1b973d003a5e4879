#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "engine/Object.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "support/TestEngine.h"

namespace smokestack {
class Consumable;
class Factory;
class Floor;
class IdleManager;
class Lot;
class LotSelector;
class LotsContainer;
class Product;
}  // namespace smokestack

namespace world_testing {

// The small world of the tests: three kinds of ten products on three lots (floor offsets 10);
// a floor's product is worth level x 10^(grind rate) at a press speed of 2 per second; the
// next floor costs 100 x level, up to 10 floors; the n-th zoning level costs 1000 x (n + 1)
// and waits 60 x (n + 1) s (a building wait half of that); the storage fills for 1800 s (a
// quarter of the time offline); the collector takes 40 per box at one box per second. Lot 0 is
// owned at start; the next lot costs 25.
std::string worldContent();

// Loads content from `files` (the world by default).
std::unique_ptr<smokestack::content::Content> loadContent(
    const smokestack::content::ContentRegistry& registry,
    std::vector<std::pair<std::string, std::string>> files);

// A scene with the main loop, money and the world built from the fixture.
class WorldTest : public ::testing::Test {
protected:
    smokestack::content::ContentRegistry registry;
    std::unique_ptr<smokestack::content::Content> content;
    testing_support::TestEngine t;
    smokestack::IdleManager* idle = nullptr;
    std::vector<smokestack::FloatingTextRequest> texts;
    std::vector<std::string> events;

    void SetUp() override;
    void TearDown() override;

    // Loads the scene and runs its first frame.
    void start();
    smokestack::Lot& lot(int index);
    smokestack::Factory& factory(int index);
    smokestack::Floor& floor(int lot, int index);
    smokestack::Consumable& money();
    smokestack::LotsContainer& lots();
    smokestack::LotSelector& selector();
    // Buys lots up to `count` owned, without money.
    void ownLots(int count);
    // Sets the floor count of a lot's factory.
    void setFloors(int lot, int count);
    // Lot 1 owned, its factory built and given two floors: the second one (after start()).
    smokestack::Floor& secondFloorOfLotOne();
    void setAutoCollect(bool on);
    void setNewFeatures(bool on);
    // Runs frames of dt until `seconds` of game time have passed.
    void run(double seconds, double dt = 1.0 / 60.0);
    int productCount(int lot, int floor);
    // Not yet at the end of its run: neither destroyed nor put away for the floor's next press.
    static bool onItsRun(const eng::Ref<smokestack::Product>& product);
};

}  // namespace world_testing
