/*
 * Plays the built game scene through its HUD: a test calls start(), clicks or drags UI elements by
 * path through the driver, lets frames or seconds pass, and then reads labels, visibility, the lot
 * selector, the camera or the save data. SetUp loads the content once per test and start() builds
 * an engine, scene and driver on it, so a test can start twice to play a restart. Save data, the
 * event hook and the open-popup flag are process-wide state, which is why they are reset between
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "core/GameHooks.h"
#include "engine/content/Content.h"
#include "economy/Consumable.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestDriver.h"
#include "input/CameraDragger.h"
#include "persistence/DataManager.h"
#include "support/TestEngine.h"
#include "ui/Popup.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/look/WorldLook.h"

using namespace smokestack;

namespace {

// The game's own scene, headless, on the game's content folder.
class HudTest : public ::testing::Test {
protected:
    std::unique_ptr<content::Content> content;
    std::unique_ptr<testing_support::TestEngine> t;
    std::unique_ptr<eng::UiTestDriver> driver;
    std::vector<std::string> events;

    void SetUp() override {
        DataManager::ResetStatics();
        const auto dir = resolveContentDir({});
        eng::SpriteLibrary::shared().setRoot(dir);
        content = content::Content::loadFolder(gameRegistry(), dir);
        ASSERT_TRUE(content->ok()) << content->errorReport();
    }
    void TearDown() override {
        driver.reset();
        t.reset();
        WorldLook::Uninstall();
        // The hook captures this fixture, so leaving it set would let a later scene call into a
        // destroyed object.
        WorldHooks::logEvent = nullptr;
        Popup::setIsOneOpen(false);
        DataManager::ResetStatics();
    }

    // Builds the scene in a fresh engine (on `dataDir` when given) and runs its first frames.
    void start(const std::filesystem::path& dataDir = {}) {
        // The driver was built on the old engine, so it goes before it.
        driver.reset();
        t.reset();  // one engine at a time
        t = std::make_unique<testing_support::TestEngine>(dataDir);
        t->engine().loadScene([this](eng::Scene& s) {
            scene::buildGameScene(s, *content, scene::GameSceneOptions{});
        });
        WorldHooks::logEvent = [this](const std::string& name,
                                      const std::vector<AnalyticsParameter>&) {
            events.push_back(name);
        };
        driver = std::make_unique<eng::UiTestDriver>(t->engine());
        driver->frames(2);
    }
    // A path without a label gives "?", so a wrong path shows up as a failed comparison.
    std::string label(const std::string& path) { return driver->labelText(path).value_or("?"); }
    float cameraX() const { return eng::Camera::main()->transform().position().x; }
};

}  // namespace

TEST_F(HudTest, CountersShowTheDisplayedAmounts) {
    start();
    auto money = content->get<Consumable>("Money");
    auto diamonds = content->get<Consumable>("Diamonds");
    ASSERT_TRUE(money && diamonds);
    EXPECT_EQ(label("Canvas/HUD/Money/Amount"), "0");

    money->Increment(12345, true);
    diamonds->Increment(7, true);
    driver->frames(1);
    EXPECT_EQ(label("Canvas/HUD/Money/Amount"), "12.3K") << "Amount format";
    EXPECT_EQ(label("Canvas/HUD/Diamonds/Amount"), "7");

    // Money that comes in without showing at once: the counter follows the display value.
    money->Increment(1000000, false);
    driver->frames(1);
    EXPECT_EQ(label("Canvas/HUD/Money/Amount"), "12.3K");
    // The total is 1,012,345, shown as 1.01M once the display value has caught up; until then the
    // label stays at 12.3K.
    t->engine().runFor(3);
    EXPECT_EQ(label("Canvas/HUD/Money/Amount"), "1.01M");
}

TEST_F(HudTest, TheArrowsAreTheSelectorsAndTravelBetweenLots) {
    start();
    LotSelector* selector = LotSelector::instance();
    ASSERT_NE(selector, nullptr);
    ASSERT_GT(LotsContainer::instance()->LotCount(), 1);
    // Compares pointers: the selector must hold the very objects of the HUD, since it is the one
    // that hides and shows them.
    EXPECT_EQ(selector->leftBtn.get(), driver->find("Canvas/HUD/LotArrows/LeftArrow"));
    EXPECT_EQ(selector->rightBtn.get(), driver->find("Canvas/HUD/LotArrows/RightArrow"));
    EXPECT_TRUE(driver->isVisible("Canvas/HUD/LotArrows/LeftArrow")) << "to the time machine";

    ASSERT_TRUE(driver->click("Canvas/HUD/LotArrows/RightArrow")) << driver->lastError();
    EXPECT_EQ(selector->currentLotIndex, 1);
    // The index changes with the click, while the camera needs time to travel the 6 units to lot
    // 1.
    t->engine().runFor(0.5);
    EXPECT_FLOAT_EQ(cameraX(), 6);
    EXPECT_EQ(std::count(events.begin(), events.end(), "SwitchLot"), 1);

    ASSERT_TRUE(driver->click("Canvas/HUD/LotArrows/LeftArrow"));
    EXPECT_FALSE(driver->isVisible("Canvas/HUD/LotArrows/LeftArrow")) << "hidden while moving";
    // The arrows are hidden during the travel, so the next click has to wait until it is over.
    t->engine().runFor(0.5);
    ASSERT_TRUE(driver->click("Canvas/HUD/LotArrows/LeftArrow")) << driver->lastError();
    t->engine().runFor(0.5);
    EXPECT_EQ(selector->currentLotIndex, -1);
    EXPECT_FALSE(driver->isVisible("Canvas/HUD/LotArrows/LeftArrow")) << "nothing left of it";
    EXPECT_TRUE(driver->isVisible("Canvas/HUD/LotArrows/RightArrow"));

    // A drag that ends on an arrow is a swipe, not a click of the arrow.
    auto arrow = driver->screenCenter("Canvas/HUD/LotArrows/RightArrow");
    ASSERT_TRUE(arrow);
    // A click of the right arrow would move on to lot 0, so an index still at -1 shows that the
    // release over it was not taken as one.
    driver->drag(*arrow + eng::Vec2{-150, 0}, *arrow, 8);
    t->engine().runFor(0.5);
    EXPECT_EQ(selector->currentLotIndex, -1) << "a short slow drag springs back";
}

TEST_F(HudTest, ArrowsStepAsideWhileTheViewIsUpAFactory) {
    start();
    Lot* lot = LotsContainer::instance()->GetLot(0);
    ASSERT_TRUE(lot && lot->factory);
    lot->SetFactory(0);
    lot->factory->floorCountStat->SetLevel(8);  // taller than the view
    driver->frames(2);
    const std::string arrow = "Canvas/HUD/LotArrows/RightArrow";
    EXPECT_TRUE(driver->isVisible(arrow)) << "at the bottom";

    CameraDragger* dragger = CameraDragger::instance();
    ASSERT_NE(dragger, nullptr);
    // Without room to move, the top and bottom would be the same view and the checks below would
    // prove nothing.
    ASSERT_GT(dragger->adjustedMaxPosY(), dragger->adjustedMinPosY() + 2);
    dragger->ForceDragToTop(1000);
    driver->frames(3);
    EXPECT_FALSE(driver->isVisible(arrow));
    // The position is still available while the arrow is hidden, which lets the hit test aim at
    // the exact spot.
    const auto at = driver->screenCenter(arrow);
    ASSERT_TRUE(at);
    EXPECT_NE(driver->hitAt(*at), driver->find(arrow)) << "nor does it catch touches";

    dragger->ForceDragToBottom(1000);
    driver->frames(3);
    EXPECT_TRUE(driver->isVisible(arrow)) << "back at the bottom";
}

TEST_F(HudTest, TheSettingsDialogOpensAndItsSwitchesLastAcrossARestart) {
    testing_support::ScratchDir folder;
    start(folder.path());
    // Looks the audio up on each call, because the second start() replaces the engine and a kept
    // pointer would dangle.
    auto audio = [this] { return &dynamic_cast<eng::SilentAudio&>(t->engine().audio()); };
    EXPECT_TRUE(audio()->musicPlaying());
    EXPECT_FALSE(driver->isVisible("Canvas/SettingsPopup/Container"));
    ASSERT_TRUE(driver->click("Canvas/HUD/SettingsButton")) << driver->lastError();
    t->engine().runFor(0.5);
    ASSERT_TRUE(driver->isVisible("Canvas/SettingsPopup/Container/Panel"));
    EXPECT_TRUE(Popup::isOneOpen());
    // Comparing the whole list also shows that no other sound came with the click.
    EXPECT_EQ(audio()->soundsPlayed(), std::vector<std::string>{"audio/popup_open.wav"});
    ASSERT_TRUE(driver->click("Canvas/SettingsPopup/Container/Panel/Music/Switch"));
    t->engine().runFor(0.5);
    EXPECT_FALSE(DataManager::saveData.musicEnabled);
    EXPECT_FALSE(audio()->musicPlaying());
    t->engine().quit();

    // Clears the settings held in memory, so the value checked after the second start has to come
    // from the folder.
    DataManager::ResetStatics();
    start(folder.path());
    EXPECT_FALSE(DataManager::saveData.musicEnabled) << "read back from the save file";
    EXPECT_FALSE(audio()->musicPlaying());
    ASSERT_TRUE(driver->click("Canvas/HUD/SettingsButton"));
    t->engine().runFor(0.5);
    EXPECT_TRUE(driver->isVisible("Canvas/SettingsPopup/Container/Panel/Music/Switch/Off"));
    // The sound switch was left alone, so it must not show the off state that the music switch
    // does.
    EXPECT_FALSE(driver->isVisible("Canvas/SettingsPopup/Container/Panel/Sound/Switch/Off"));
}
