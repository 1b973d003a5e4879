/*
 * Runs the settings dialog through simulated taps and checks what each tap leaves behind: the save
 * record in memory, Save.Data on disk, the preferences, log lines and label texts. The main
 * fixture builds a scene from the dialog's templates on a scratch folder, and its tests open the
 * dialog with the HUD button before touching a row, because the dialog's controller starts when it
 * is first shown. Popup, DataManager, GameHooks and NumberFormatter hold static state, so it has
 * to be put back between tests. The later tests build small scenes or load JSON of their own to
 * cover two menu controllers, the IText label wrapper and the authored UI settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "economy/NumberFormatter.h"
#include "economy/NumberNotationSetting.h"
#include "engine/Files.h"
#include "engine/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "input/InputManager.h"
#include "input/InputSettings.h"
#include "persistence/DataManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveTransfer.h"
#include "support/TestEngine.h"
#include "ui/Popup.h"
#include "ui/PrimaryHUDController.h"
#include "ui/SettingsController.h"
#include "ui/SettingsScreen.h"
#include "ui/UISwitch.h"
#include "ui/UiKinds.h"
#include "ui/UiStyles.h"
#include "ui/views/IValueValueTextView.h"
#include "values/Adapters.h"
#include "values/IText.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::ScratchDir;
using testing_support::TestEngine;

namespace {

// The address is one the privacy test looks for in the log, so the two texts have to change
// together.
std::shared_ptr<SettingsScreenStyle> plainStyle() {
    auto style = std::make_shared<SettingsScreenStyle>();
    style->usePictures = false;  // no art files needed
    style->privacyUrl = "https://example.com/privacy";
    return style;
}

// Reads the file instead of DataManager::saveData, so a test can tell a value that was only
// changed in memory from one that was written. An unreadable file is reported as a failure and the
// default record is returned, so the expectations that follow then compare against defaults.
SaveData savedOnDisk(const std::filesystem::path& folder) {
    SaveData data;
    auto text = eng::files::readAllText(folder / "Save.Data");
    EXPECT_TRUE(text && fromJsonText(*text, data)) << "Save.Data unreadable";
    return data;
}

// The settings dialog and its HUD button on a 1080 x 1920 canvas, with the data manager on a
// scratch data folder whose save record has the sound off.
class SettingsScreenTest : public ::testing::Test {
protected:
    // Stays the same when a test calls SetUp() a second time, which is how the notation test gives
    // a new engine the preferences stored by the one before.
    ScratchDir scratch;
    std::unique_ptr<TestEngine> t;
    std::unique_ptr<eng::UiTestDriver> driver;
    // Counts the calls of GameHooks::soundSettingsChanged, which SetUp() points at this fixture.
    int musicChanges = 0;

    static constexpr const char* kPanel = "Canvas/Settings/Container/Panel";

    // The order matters: the statics are cleared and Save.Data is written before the scene creates
    // the DataManager that works on that folder. The notation test also calls this by hand to
    // imitate a restart, so it must work on a folder that has been used before.
    void SetUp() override {
        DataManager::ResetStatics();
        Popup::setIsOneOpen(false);
        GameHooks::soundSettingsChanged = [this] { ++musicChanges; };
        SaveData saved;
        saved.soundEnabled = false;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the engine looks at the folder.
        std::ofstream(scratch.path() / "Save.Data") << toJsonText(saved);

        t = std::make_unique<TestEngine>(scratch.path());
        eng::EventSystem::install(t->engine());
        driver = std::make_unique<eng::UiTestDriver>(t->engine());
        auto style = plainStyle();
        // The style is captured by value, so the lambda shares ownership of it and does not depend
        // on the local variable still being there.
        t->engine().loadScene([style](eng::Scene& s) {
            s.createObject("DataManager").addComponent<DataManager>();
            auto& canvasRect = eng::RectTransform::create(s, "Canvas");
            auto& canvas = canvasRect.gameObject().addComponent<eng::Canvas>();
            canvas.referenceResolution = {1080, 1920};
            s.instantiate(*SettingsScreen::PopupTemplate(style), &canvas.gameObject())
                .setName("Settings");
            eng::GameObject& button =
                s.instantiate(*SettingsScreen::ButtonTemplate(style), &canvas.gameObject());
            button.setName("SettingsButton");
            button.getComponent<eng::RectTransform>()->setAnchoredPosition({400, 800});
        });
        t->frame();
    }

    // The driver refers to the engine and goes first. The hook captures this fixture, so it must
    // be cleared before the fixture ends, or a later sound change would call into a dead object.
    void TearDown() override {
        driver.reset();
        t.reset();
        GameHooks::soundSettingsChanged = nullptr;
        DataManager::ResetStatics();
        Popup::setIsOneOpen(false);
    }

    // Returns a reference, so it cannot use ASSERT, which needs a void function. The row must
    // exist in the panel: a missing one is reported by name just before it would be dereferenced.
    UISwitch& switchOf(const std::string& row) {
        eng::GameObject* o = driver->find(std::string(kPanel) + "/" + row + "/Switch");
        EXPECT_NE(o, nullptr) << row;
        return *o->getComponent<UISwitch>();
    }
    // Twenty frames give the dialog time to finish opening before a row is tapped. A failed ASSERT
    // in here ends this helper, not the test that called it.
    void open() {
        ASSERT_TRUE(driver->click("Canvas/SettingsButton")) << driver->lastError();
        t->frames(20);
    }
    // Runs no frames of its own after the tap, so a test can look at the record right after it and
    // again after the next frame.
    void click(const std::string& row) {
        ASSERT_TRUE(driver->click(std::string(kPanel) + "/" + row + "/Switch"))
            << driver->lastError();
    }
};

}  // namespace

// The save record has the sound off and the other two on, so a dialog that ignored the record and
// gave its three switches one common state would fail here.
TEST_F(SettingsScreenTest, SwitchesStartFromTheSaveRecordWithoutSliding) {
    EXPECT_FALSE(driver->isVisible("Canvas/Settings/Container"));  // closed at start
    t->frames(3);
    EXPECT_FALSE(DataManager::saveData.soundEnabled);  // untouched while closed
    open();  // the dialog's controller starts when it is first shown
    EXPECT_TRUE(switchOf("Vibration").Get());
    EXPECT_FALSE(switchOf("Sound").Get());
    EXPECT_TRUE(switchOf("Music").Get());
    for (const char* row : {"Vibration", "Sound", "Music"})
        EXPECT_FALSE(switchOf(row).animating()) << row;
    // The handle's pivot carries the position: Min is the off end and Max the on end.
    EXPECT_EQ(switchOf("Sound").handle->pivot(), UISwitch::Min);
    EXPECT_EQ(switchOf("Music").handle->pivot(), UISwitch::Max);
}

TEST_F(SettingsScreenTest, SettingsButtonOpensTheDialogAndCloseHidesIt) {
    open();
    EXPECT_TRUE(Popup::isOneOpen());
    EXPECT_TRUE(driver->isVisible(kPanel));
    EXPECT_EQ(driver->labelText(std::string(kPanel) + "/Title"), "Settings");
    ASSERT_TRUE(driver->click(std::string(kPanel) + "/Close")) << driver->lastError();
    // Closing is not checked right after the tap; the dialog gets a few frames to go away first.
    t->frames(8);
    EXPECT_FALSE(Popup::isOneOpen());
    EXPECT_FALSE(driver->isVisible("Canvas/Settings/Container"));
}

TEST_F(SettingsScreenTest, ToggledSwitchesReachTheSaveFileInTheNextFrame) {
    open();
    click("Sound");
    EXPECT_TRUE(DataManager::saveData.soundEnabled);  // copied in the frame of the tap
    t->frame();
    EXPECT_TRUE(savedOnDisk(scratch.path()).soundEnabled);

    // The Vibration row is stored as rumbleEnabled. It starts on, so one tap must leave false in
    // the file.
    click("Vibration");
    t->frame();
    EXPECT_FALSE(savedOnDisk(scratch.path()).rumbleEnabled);

    // The sound and vibration taps above, and the saves they caused, must not have raised the
    // hook.
    EXPECT_EQ(musicChanges, 0);
    click("Music");
    // Running well past the tap would also show a hook raised again while the switch slides, since
    // the count below must be exactly 1.
    t->frames(20);  // the slide ends; the record changes once
    SaveData onDisk = savedOnDisk(scratch.path());
    EXPECT_FALSE(onDisk.musicEnabled);
    EXPECT_TRUE(onDisk.soundEnabled);
    EXPECT_EQ(musicChanges, 1);  // the sound layer was told
}

TEST_F(SettingsScreenTest, PrivacyButtonRunsItsAction) {
    open();
    // Created after the dialog is open, so the line found below comes from the tap and not from
    // the start of the scene.
    LogCapture log;
    ASSERT_TRUE(driver->click(std::string(kPanel) + "/Privacy")) << driver->lastError();
    EXPECT_TRUE(log.contains("Privacy policy: https://example.com/privacy"));
    EXPECT_TRUE(Popup::isOneOpen());
}

TEST_F(SettingsScreenTest, NotationChosenInTheDialogRewritesViewsAtOnceAndIsKept) {
    // A view that would not refresh by its own schedule for a long while.
    eng::GameObject& o = t->scene().createObject("Amount");
    // The object is inactive while it is put together, so the view first runs with its value and
    // long delays already set. Activating it writes the text at once: the first check below runs
    // no frame in between.
    o.setActive(false);
    o.addComponent<eng::Label>();
    auto& view = o.addComponent<IValueValueTextView>();
    view.value = std::make_shared<AbsoluteValue>(123456789);
    view.updateDelay = view.updateDelayNonFocus = 1000;
    o.setActive(true);
    const eng::Label& shown = *o.getComponent<eng::Label>();
    EXPECT_EQ(shown.text, "123M");
    open();
    struct Case {
        const char* button;
        const char* shows;
        int stored;
    };
    // 123456789 is 1.23e8 in scientific notation, while engineering keeps the exponent a multiple
    // of three and gives 123e6. The list returns to Suffixes to show that the way back works too,
    // and ends on Engineering, which is not the starting notation, so the restart below can tell a
    // restored choice from a default.
    for (const Case& c : {Case{"Scientific", "1.23e8", 1}, Case{"Engineering", "123e6", 2},
                          Case{"Suffixes", "123M", 0}, Case{"Engineering", "123e6", 2}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(driver->click(std::string(kPanel) + "/Numbers/" + c.button))
            << driver->lastError();
        t->frame();
        EXPECT_EQ(shown.text, c.shows);
        // The fallback of -1 is not a stored value of any notation here, so a missing entry cannot
        // pass for Suffixes, which is 0.
        EXPECT_EQ(t->engine().prefs().getInt("NumberNotation", -1), c.stored);
    }

    // A new run of the game starts with the choice, and the dialog marks it.
    driver.reset();
    t.reset();
    // The notation is static and outlives the engine. Without this line the choice left over in
    // memory would pass for one read back from the preferences.
    NumberFormatter::SetNotation(NumberNotation::Suffixes);
    SetUp();
    EXPECT_EQ(NumberFormatter::notation, NumberNotation::Suffixes);  // not until applied
    NumberNotationSetting::apply();
    EXPECT_EQ(NumberFormatter::notation, NumberNotation::Engineering);
    open();
    // The marking is checked by comparison only: the chosen button's tint must differ from the
    // others, which must share one. The exact colours can change without touching this test.
    auto colourOf = [&](const char* button) {
        return driver->find(std::string(kPanel) + "/Numbers/" + button)
            ->getComponent<eng::Image>()
            ->color;
    };
    EXPECT_NE(colourOf("Engineering"), colourOf("Suffixes"));
    EXPECT_EQ(colourOf("Suffixes"), colourOf("Scientific"));
    // Later tests in the same process format numbers with this static too.
    NumberFormatter::SetNotation(NumberNotation::Suffixes);
}

// Stands for the game's objects that store their progress every frame.
class CoinWriter : public eng::Component {
public:
    // The key makes a late write visible: if this object still ran after an import, Coins would
    // turn up again in the imported preferences.
    void Update() override { eng::prefs().setInt("Coins", 99); }
};

// Goes through the import in three steps: no file, a damaged file, and the exported file itself.
// The first two must leave the running game as it is, and the last replaces its data.
TEST_F(SettingsScreenTest, ImportButtonRefusesABadFileAndRestartsWithAGoodOne) {
    // A missing label reads as an empty text, so the checks fail with a message instead of
    // reaching into an empty optional.
    auto said = [&] {
        return driver->labelText(std::string(kPanel) + "/SaveFiles/Message").value_or("");
    };
    auto press = [&](const char* button) {
        ASSERT_TRUE(driver->click(std::string(kPanel) + "/SaveFiles/" + button))
            << driver->lastError();
    };
    const std::filesystem::path importFile = SaveTransfer::ImportPath();
    open();
    press("Import");  // no file yet: where to put one
    EXPECT_NE(said().find(importFile.string()), std::string::npos) << said();

    press("Export");
    // rfind with position 0 can only match at the very start, so it serves as a "starts with" test
    // here and below.
    ASSERT_EQ(said().rfind("Game exported to ", 0), 0u) << said();
    // The prefix "Game exported to " has 17 characters; what follows is the path of the exported
    // file. A change of the wording has to change this number.
    const std::filesystem::path exported = said().substr(17);
    // The running game goes on writing its progress every frame, until the import.
    t->scene().createObject("Player").addComponent<CoinWriter>();
    // Coins is first written in this frame, after the export, so the exported file cannot contain
    // it.
    t->frame();

    const std::string text = eng::files::readAllText(exported).value_or("");
    // Half of the text is not a complete document, so the import has to notice the damage before
    // it replaces anything. The 99 still found below shows the preferences were kept.
    std::ofstream(importFile) << text.substr(0, text.size() / 2);  // cut short
    press("Import");
    EXPECT_EQ(said().rfind("Not imported: ", 0), 0u) << said();
    EXPECT_EQ(t->engine().prefs().getInt("Coins"), 99);

    // The cut file is still in place, and copy_file fails on an existing target unless told to
    // overwrite it.
    std::filesystem::copy_file(exported, importFile,
                               std::filesystem::copy_options::overwrite_existing);
    press("Import");
    t->frames(30);  // the scene restarts, then the dialog opens again and says what happened
    // Missing for two reasons that both have to hold: the import replaced the preferences instead
    // of adding to them, and the old scene's writer did not run afterwards.
    EXPECT_FALSE(t->engine().prefs().hasKey("Coins"));
    EXPECT_TRUE(driver->isVisible(kPanel));
    EXPECT_EQ(said().rfind("Imported the game saved ", 0), 0u) << said();
}

TEST(SettingsControllerTest, CloseButtonsHideTheControllersObject) {
    TestEngine t;
    eng::EventSystem::install(t.engine());
    eng::UiTestDriver driver(t.engine());
    t.engine().loadScene([](eng::Scene& s) {
        auto& canvas = eng::RectTransform::create(s, "Canvas");
        canvas.gameObject().addComponent<eng::Canvas>();
        auto& menu = eng::RectTransform::create(s, "Menu", &canvas.gameObject());
        menu.stretchToParent();
        auto& done = eng::RectTransform::create(s, "Done", &menu.gameObject());
        auto& button = done.gameObject().addComponent<eng::Button>();
        auto& controller = menu.gameObject().addComponent<SettingsController>();
        controller.closeButtons.emplace_back(button);
    });
    // The controller gets a frame to start before the button is tapped. No frame follows the tap,
    // so the object must be switched off while the tap is handled.
    t.frame();
    EXPECT_TRUE(driver.isVisible("Canvas/Menu"));
    ASSERT_TRUE(driver.click("Canvas/Menu/Done")) << driver.lastError();
    EXPECT_FALSE(driver.find("Canvas/Menu")->activeSelf());
}

// The menu is created active and the controller has to hide it in the first frame, so the scene
// may be authored with the menu showing.
TEST(PrimaryHUDControllerTest, MenuIsHiddenAtStartAndShownByTheButton) {
    TestEngine t;
    eng::EventSystem::install(t.engine());
    eng::UiTestDriver driver(t.engine());
    t.engine().loadScene([](eng::Scene& s) {
        auto& canvas = eng::RectTransform::create(s, "Canvas");
        canvas.gameObject().addComponent<eng::Canvas>();
        auto& gear = eng::RectTransform::create(s, "Gear", &canvas.gameObject());
        gear.setAnchoredPosition({0, 300});
        auto& button = gear.gameObject().addComponent<eng::Button>();
        auto& menu = eng::RectTransform::create(s, "SettingsMenu", &canvas.gameObject());
        auto& hud = canvas.gameObject().addComponent<PrimaryHUDController>();
        // Both references are set while the scene is being built, before the first frame, in which
        // the controller needs them to hide the menu.
        hud.settingsButton = eng::Ref<eng::Button>(button);
        hud.SettingsMenu = eng::Ref<eng::GameObject>(menu.gameObject());
    });
    t.frame();
    EXPECT_FALSE(driver.find("Canvas/SettingsMenu")->activeSelf());
    ASSERT_TRUE(driver.click("Canvas/Gear")) << driver.lastError();
    EXPECT_TRUE(driver.find("Canvas/SettingsMenu")->activeSelf());
}

// ---- IText ----

TEST(ITextTest, WritesThePlainLabelFirstAndComplainsWithoutOne) {
    TestEngine t;
    auto& plainObject = t.scene().createObject("Plain");
    auto& plain = plainObject.addComponent<eng::Label>();
    auto& richObject = t.scene().createObject("Rich");
    auto& rich = richObject.addComponent<eng::Label>();
    rich.rich = true;

    struct Case {
        const char* name;
        eng::Label* plain;
        eng::Label* rich;
        bool uiFilled, richFilled;
    };
    const std::vector<Case> cases = {
        {"plain only", &plain, nullptr, true, false},
        {"rich only", nullptr, &rich, false, true},
        {"both", &plain, &rich, false, false},
        {"neither", nullptr, nullptr, false, false},
    };
    // Each query means that its label is the only one set, which is why "both" answers false
    // twice, just like "neither".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IText text(c.plain, c.rich);
        EXPECT_EQ(text.IsUIFilled(), c.uiFilled);
        EXPECT_EQ(text.IsRichTextFilled(), c.richFilled);
    }

    IText both(&plain, &rich);
    // With both labels set only the plain one is written, and the markup goes in unchanged, even
    // into a label that is not rich.
    both.setText("<sprite=6>120");
    EXPECT_EQ(plain.text, "<sprite=6>120");
    EXPECT_EQ(rich.text, "");
    EXPECT_EQ(both.text(), "<sprite=6>120");
    IText richOnly(nullptr, &rich);
    richOnly.setText("<color=#FFFDCC>x2</color>");
    EXPECT_EQ(rich.text, "<color=#FFFDCC>x2</color>");

    LogCapture log;
    IText empty;
    empty.setText("lost");
    EXPECT_EQ(empty.text(), "");
    // One error comes from the write and one from the read. ASSERT stops the test here, because
    // the next line indexes the list.
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(log.errors()[0], "IText missing actual text");

    // A label that went away counts as not set.
    IText gone(&plain, nullptr);
    // Ends the life of the label behind the reference plain, which must not be used after this
    // line.
    t.scene().destroyImmediate(plainObject);
    EXPECT_FALSE(gone.IsUIFilled());
    EXPECT_EQ(gone.text(), "");
}

// ---- Content kinds ----

namespace {
// Built once on first use and then shared as const, so the tests cannot change the kinds for one
// another.
const content::ContentRegistry& uiRegistry() {
    static const content::ContentRegistry registry = [] {
        content::ContentRegistry r;
        registerUiKinds(r);
        return r;
    }();
    return registry;
}
}  // namespace

// Follows authored values all the way: from JSON to the loaded object, and from there to the
// component that uses them. "@Toggle" names another entry of the same text and arrives as the
// switchStyle pointer.
TEST(UiKindsTest, AuthoredSettingsReachTheComponents) {
    TestEngine t;
    auto content = content::Content::loadTexts(uiRegistry(), {{"ui.json", R"({
        "Touch": {"type": "InputSettings", "dragThreshold": 8, "horizontalThreshold": 45},
        "Toggle": {"type": "SwitchStyle", "duration": 0.3, "onColor": "#00FF00",
                   "offColor": [0.5, 0.5, 0.5]},
        "SettingsLook": {"type": "SettingsScreen", "title": "Options",
                         "privacyUrl": "https://example.com/p", "switch": "@Toggle"}
    })"}});
    ASSERT_TRUE(content->ok()) << content->errorReport();

    auto& manager = t.scene().createObject("Input").addComponent<InputManager>();
    content->get<InputSettings>("Touch")->applyTo(manager);
    EXPECT_EQ(manager.dragThreshold, 8);
    EXPECT_EQ(manager.horizontalThreshold, 45);
    // The JSON leaves this field out, so the expected 1 is its default.
    EXPECT_EQ(manager.followMouseLerp, 1);

    auto look = content->get<SettingsScreenStyle>("SettingsLook");
    ASSERT_TRUE(look && look->switchStyle);
    EXPECT_EQ(look->title, "Options");
    // Works on a copy, so switching the pictures off does not alter the loaded content.
    auto style = std::make_shared<SettingsScreenStyle>(*look);
    style->usePictures = false;
    eng::GameObject& popup = t.scene().instantiate(*SettingsScreen::PopupTemplate(style));
    UISwitch* music = popup.find("Container/Panel/Music/Switch")->getComponent<UISwitch>();
    EXPECT_FLOAT_EQ(music->duration, 0.3f);
    // Neither notation gives an alpha: the hex text and the list of three numbers must both come
    // out opaque.
    EXPECT_EQ(music->onColor, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(music->offColor, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(popup.find("Container/Panel/Title")->getComponent<eng::Label>()->text, "Options");
}

TEST(UiKindsTest, OutOfRangeSettingsAreReportedAndDefaulted) {
    TestEngine t;
    auto content = content::Content::loadTexts(uiRegistry(), {{"ui.json", R"({
        "Touch": {"type": "InputSettings", "dragThreshold": -1, "horizontalThreshold": 120},
        "Toggle": {"type": "SwitchStyle", "duration": -2, "onColor": "green"}
    })"}});
    // One error for each bad field: -1, 120, -2 and the colour "green". Loading must go on after
    // the first one to reach this count.
    EXPECT_EQ(content->errors().size(), 4u) << content->errorReport();
}
