#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "support/TestEngine.h"

namespace smokestack {
class AgesManager;
class CameraShaker;
class ComingSoonPopup;
class Consumable;
class FadeMaskImage;
class IEffect;
class Lot;
class LotSelector;
class LotsContainer;
}  // namespace smokestack

namespace age_testing {

// Three ages with catalogues of 3, 2 and 2 kinds ("Steam" #334455, "Power" #556677, "Space"
// #112233), a small factory (up to 10 floors at 100 x level), lot 0 owned at start, money and
// diamonds, the time machine's "NextAgeEffect" (every factory of the age complete, money back
// to 0, next age) and the end-of-content popup's "ComingSoon" (resets money and tokens).
std::string ageContent();

// The game's pieces the age change touches: main loop, resources, a camera rig that shakes
// with the camera that slides between lots under it, the world from ageContent() and the time
// machine's part of the scene (its spot, the coming-soon popup, the fade mask).
class AgeTest : public ::testing::Test {
protected:
    smokestack::content::ContentRegistry registry;
    std::unique_ptr<smokestack::content::Content> content;
    testing_support::TestEngine t;

    void SetUp() override;
    void TearDown() override;

    // Loads the scene and runs its first frame.
    void start();
    // Runs frames of 1/60 s until `seconds` of game time have passed.
    void run(double seconds);

    smokestack::AgesManager& ages();
    smokestack::LotsContainer& lots();
    smokestack::LotSelector& selector();
    smokestack::Lot& lot(int index);
    smokestack::Consumable& money();
    smokestack::Consumable& diamonds();
    smokestack::FadeMaskImage* mask();
    smokestack::CameraShaker& shaker();
    smokestack::ComingSoonPopup& comingSoon();
    std::shared_ptr<smokestack::IEffect> nextAgeEffect();

    int age();
    double tokens();
    void setAge(int number);
    void setTokens(double value);
    // Builds the catalogue's first kind on each of the first `count` lots (buying them).
    void buildFactories(int count);
    // The camera's background colour as "#RRGGBB".
    std::string background();
};

}  // namespace age_testing
