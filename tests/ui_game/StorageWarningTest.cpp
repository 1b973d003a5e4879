/*
 * Checks that the player is told on screen when progress cannot be stored. The fixture leaves the
 * engine unstarted in SetUp(), so a test can spoil the scratch folder first and then call start(),
 * which builds the scene and runs it long enough for the dialog to appear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene/StorageWarningScene.h"
#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTestDriver.h"
#include "persistence/DataManager.h"
#include "support/TestEngine.h"
#include "ui/Popup.h"

using namespace smokestack;
using testing_support::ScratchDir;
using testing_support::TestEngine;

namespace {

constexpr const char* kContainer = "StorageWarningCanvas/StorageWarningPopup/Container";

// The warning dialog and the data manager on a scratch data folder.
class StorageWarningTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    std::unique_ptr<TestEngine> t;
    std::unique_ptr<eng::UiTestDriver> driver;

    void SetUp() override {
        DataManager::ResetStatics();
        Popup::setIsOneOpen(false);
    }
    void TearDown() override {
        driver.reset();
        t.reset();
        DataManager::ResetStatics();
        Popup::setIsOneOpen(false);
    }

    // Must come before shown(), message() or any use of t and driver, which are null until then.
    void start() {
        t = std::make_unique<TestEngine>(scratch.path());
        eng::EventSystem::install(t->engine());
        driver = std::make_unique<eng::UiTestDriver>(t->engine());
        t->engine().loadScene([](eng::Scene& s) {
            s.createObject("DataManager").addComponent<DataManager>();
            scene::buildStorageWarning(s);
        });
        t->frames(30);
    }
    bool shown() {
        eng::GameObject* o = driver->find(kContainer);
        return o && o->activeInHierarchy();
    }
    std::string message() {
        eng::GameObject* o = driver->find(std::string(kContainer) + "/Panel/Message");
        return o ? o->getComponent<eng::Label>()->text : "<none>";
    }
};

}  // namespace

TEST_F(StorageWarningTest, AStoreThatCannotBeOpenedIsSaidOnScreenAtStart) {
    // A folder stands where the preferences file belongs, so opening it as a file fails. It is not
    // empty, so a plain remove would fail too.
    std::filesystem::create_directories(scratch.path() / "prefs.db" / "inside");
    start();
    ASSERT_TRUE(shown());
    EXPECT_EQ(message().rfind("Progress will not be kept: the preferences file ", 0), 0u)
        << message();
    ASSERT_TRUE(driver->click(std::string(kContainer) + "/Panel/Ok")) << driver->lastError();
    t->frames(60);
    EXPECT_FALSE(shown());
}

TEST_F(StorageWarningTest, HiddenWhileProgressIsKeptAndShownWhenThatChanges) {
    start();
    EXPECT_FALSE(shown());
    // Reports the failure directly, after a good start, so the dialog must react to a change and
    // not only to the state at start.
    t->engine().storage().reportNotKept("Save.Data cannot be written (disk full)");
    t->frames(30);
    EXPECT_TRUE(shown());
    EXPECT_EQ(message(), "Progress will not be kept: Save.Data cannot be written (disk full)");
}
