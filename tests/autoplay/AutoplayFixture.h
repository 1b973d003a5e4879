#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "support/TestEngine.h"

namespace smokestack {
class Consumable;
class Factory;
class IdleAutoPlayer;
class Lot;
class LotSelector;
class LotsContainer;
class PacingRecorder;
}  // namespace smokestack

namespace autoplay_testing {

// The test world and its strategy (tests/autoplay/fixture): three kinds on three lots, ten floors
// each, a permit every five floors; see world.json.
std::filesystem::path fixtureFolder();

// A scene with the main loop, money and the world built from the fixture; with `autoPlayer`
// also the automatic player (following the fixture's strategy) and a pacing recorder.
class AutoplayWorldTest : public ::testing::Test {
protected:
    smokestack::content::ContentRegistry registry;
    std::unique_ptr<smokestack::content::Content> content;
    testing_support::TestEngine t;
    smokestack::IdleAutoPlayer* player = nullptr;
    smokestack::PacingRecorder* recorder = nullptr;

    void SetUp() override;
    void TearDown() override;

    // Loads the scene and runs its first frame.
    void start(bool autoPlayer = false, bool withRecorder = false);
    smokestack::Lot& lot(int index);
    smokestack::Factory& factory(int index);
    smokestack::Consumable& money();
    smokestack::LotsContainer& lots();
    smokestack::LotSelector& selector();
    void ownLots(int count);
    void setFloors(int lot, int count);
    // Runs frames of 1/60 s until `seconds` of game time have passed.
    void run(double seconds);
};

}  // namespace autoplay_testing
