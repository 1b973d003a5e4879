/*
 * Runs single effects and checks what each leaves behind: an object in the scene, recorded
 * analytics events, played haptics, a hidden popup or a call through the shop hook. Most tests
 * fill in an effect's fields by hand and call Apply; two load effects from JSON and check the
 * parsed fields, or the path named by the first load error. Many values reach an effect through
 * accessors, so the tests wrap constants in them and also try an accessor that is absent or yields
 * nothing.
 */
#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "economy/views/SceneObjectAccessors.h"
#include "effects/ClosePopup.h"
#include "effects/EffectDescription.h"
#include "effects/InstantiateObject.h"
#include "effects/LogEvent.h"
#include "effects/OpenFactoryPopup.h"
#include "effects/OpenShop.h"
#include "effects/TriggerHaptic.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"
#include "ui/Popup.h"
#include "ui/audio/VibrationManager.h"
#include "values/Accessors.h"

using namespace smokestack;
using services_testing::ServicesTest;
using testing_support::LogCapture;

namespace {

// Built once, on first use, and shared by the tests that load content. Registering the game's
// kinds is what lets the type names in the JSON be resolved.
const content::ContentRegistry& registry() {
    static const content::ContentRegistry kinds = [] {
        content::ContentRegistry r;
        content::registerGameKinds(r);
        return r;
    }();
    return kinds;
}

std::shared_ptr<ConstantText> text(std::string value) {
    return std::make_shared<ConstantText>(std::move(value));
}

// The design events of one logEvent call without the context entries.
std::vector<std::string> own(const std::vector<std::string>& design) {
    std::vector<std::string> out;
    // An entry is dropped if it contains one of these markers anywhere, so names and parameters
    // used in the tests must not contain them. The order is kept, and the comparisons rely on it.
    for (const auto& d : design)
        if (d.find(":age:") == std::string::npos && d.find(":factory_index") == std::string::npos &&
            d.find(":level") == std::string::npos &&
            d.find(":current_game_state") == std::string::npos &&
            d.find(":device_") == std::string::npos)
            out.push_back(d);
    return out;
}

class ActionEffectsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        t.engine().loadScene([](eng::Scene&) {});
        collect();
    }
};

}  // namespace

TEST_F(ActionEffectsTest, InstantiateObjectPlacesACopyAndCanRemoveItAfterASecondOfGameTime) {
    eng::GameObject& parent = t.scene().createObject("Spawner");
    parent.transform().setPosition({10, 0, 0});
    InstantiateObject effect;
    auto prefab = eng::makePrefab("Coins", [](eng::GameObject&) {});
    effect.objectTemplate = std::make_shared<ConstantAccessor<eng::PrefabPtr>>(prefab);
    effect.spawner = std::make_shared<FixedSceneObject>(&parent);
    // Added to the spawner's position, which gives 10 + 1 = 11 on x.
    effect.offset = {1, 2, 0};
    effect.destroyAfterDelay = true;
    ASSERT_TRUE(effect.IsReady());
    // Half speed tells game time from real time: after 110 frames the copy still lives, though
    // more than a real second has passed, and after 125 frames, 1.04 s of game time, it is gone.
    t.time().setTimeScale(0.5f);
    effect.Apply();
    eng::GameObject* copy = effect.lastCopy.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_EQ(copy->name(), "Coins(Clone)");
    EXPECT_FLOAT_EQ(copy->transform().position().x, 11);
    t.frames(110);  // 1.83 s of real time, 0.92 s of game time
    EXPECT_TRUE(effect.lastCopy.alive());
    t.frames(15);
    EXPECT_FALSE(effect.lastCopy.alive()) << "one second of scaled game time";

    // Without removal the copy outlasts 300 frames, 2.5 s of game time at this speed.
    effect.destroyAfterDelay = false;
    effect.Apply();
    t.frames(300);
    EXPECT_TRUE(effect.lastCopy.alive());
    t.scene().destroyImmediate(*effect.lastCopy);  // destroyed early: nothing is left waiting
    // This time the removal is pending when its copy is destroyed; the frames that follow let its
    // second of game time run out, and it must cope with the object being gone.
    effect.destroyAfterDelay = true;
    effect.Apply();
    t.scene().destroyImmediate(*effect.lastCopy);
    t.frames(120);
}

// A text that reads as a number is sent as key=number, as in Tap:Count=2, and other text as
// key:text, as in Tap:Where:Shop. The value goes under the event's own name, and the bare event
// comes last. A repeated key stops the whole event and logs one error.
TEST_F(ActionEffectsTest, LogEventSendsItsNameValueAndParametersAsTexts) {
    struct Case {
        const char* what;
        std::shared_ptr<IAccessor<std::string>> value;
        std::vector<LogEvent::CustomParam> params;
        std::vector<std::string> own;
    };
    const std::vector<Case> cases = {
        {"name alone", nullptr, {}, {"Tap"}},
        {"a value", text("12.5"), {}, {"Tap:Tap=12.5", "Tap"}},
        {"two parameters",
         nullptr,
         {{"Where", text("Shop")}, {"Count", text("2")}},
         {"Tap:Where:Shop", "Tap:Count=2", "Tap"}},
        {"the same key twice", nullptr, {{"A", text("1")}, {"A", text("2")}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded events would otherwise carry over from one case to the next.
        analytics().clear();
        LogEvent effect;
        effect.eventName = text("Tap");
        effect.eventValue = c.value;
        effect.customParams = c.params;
        EXPECT_TRUE(effect.IsReady());
        // Started after the readiness check, so only errors from Apply are counted; an empty
        // expected list also means that one error is due.
        LogCapture log;
        effect.Apply();
        EXPECT_EQ(own(design()), c.own);
        EXPECT_EQ(log.errors().size(), c.own.empty() ? 1u : 0u);
    }
}

TEST_F(ActionEffectsTest, TriggerHapticPlaysOnlyWhileBothVibrationSwitchesAreOn) {
    t.scene().createObject("Vibration").addComponent<VibrationManager>();
    // The cast to a reference throws if the engine runs with other haptics, so the test can't go
    // on without a recorder.
    auto& haptics = dynamic_cast<eng::RecordingHaptics&>(t.engine().haptics());
    struct Case {
        bool hapticSwitch, vibrationSetting, plays;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false},
                          Case{true, false, false}, Case{false, false, false}}) {
        haptics.clear();
        t.frames(30);  // past every cool-down
        // The two switches live in different stores, one in the preferences as 0 or 1, the other
        // in the save data.
        t.engine().prefs().setInt(keys::kHaptic, c.hapticSwitch ? 1 : 0);
        DataManager::saveData.rumbleEnabled = c.vibrationSetting;
        TriggerHaptic effect;
        effect.hapticType = eng::HapticKind::Success;
        // Ready even with a switch off: a muted haptic must not block whatever waits for the
        // effect to be ready.
        EXPECT_TRUE(effect.IsReady());
        effect.Apply();
        EXPECT_EQ(haptics.played().size(), c.plays ? 1u : 0u)
            << c.hapticSwitch << " " << c.vibrationSetting;
    }
}

TEST_F(ActionEffectsTest, ClosePopupHidesAnOpenPopupAndLeavesTheRestAlone) {
    eng::GameObject& root = t.scene().createObject("Dialog");
    eng::GameObject& container = t.scene().createObject("Container", &root);
    Popup& popup = root.addComponent<Popup>();
    popup.container = eng::Ref<eng::GameObject>(container);
    t.frame();
    ClosePopup effect(std::make_shared<ConstantAccessor<Popup*>>(&popup));
    effect.Apply();  // closed: nothing
    EXPECT_FALSE(popup.isOpen());
    popup.Show();
    effect.Apply();
    // Gives the hide time to finish, after which the container must be inactive too, not just the
    // popup's state closed.
    t.frames(10);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_FALSE(container.activeSelf());
    // Two ways of having no popup: no accessor at all, and an accessor that yields null. Neither
    // makes the effect fail or unready.
    ClosePopup none;
    none.Apply();
    ClosePopup missing(std::make_shared<ConstantAccessor<Popup*>>(nullptr));
    missing.Apply();
    EXPECT_TRUE(none.IsReady() && missing.IsReady());
}

TEST_F(ActionEffectsTest, OpenShopAsksTheShopForItsSectionAndIsHarmlessWithoutOne) {
    OpenShop effect;
    effect.section = ShopSection::Boosts;
    // Relies on the hook being empty at this point; readiness doesn't depend on it.
    effect.Apply();  // no shop yet
    EXPECT_TRUE(effect.IsReady());
    std::vector<ShopSection> asked;
    GameHooks::openShop = [&](ShopSection s) { asked.push_back(s); };
    effect.Apply();
    EXPECT_EQ(asked, std::vector<ShopSection>{ShopSection::Boosts});
}

TEST_F(ActionEffectsTest, OpenFactoryPopupIsReadyWhileItsFollowUpIs) {
    OpenFactoryPopup effect;
    EXPECT_TRUE(effect.IsReady());
    // Without a follow-up the effect is ready by itself. With one it passes on that effect's
    // answer: true for OpenShop, false for the stub below.
    auto follow = std::make_shared<OpenShop>();
    effect.OnFactoryChosenEffect = follow;
    EXPECT_TRUE(effect.IsReady());
    struct NotReady : EmbeddedEffect {
        void Apply() override {}
        bool IsReady() override { return false; }
    };
    effect.OnFactoryChosenEffect = std::make_shared<NotReady>();
    EXPECT_FALSE(effect.IsReady());
    effect.Apply();  // no current lot: nothing
    EffectOpenFactoriesPopup placeholder;
    EXPECT_TRUE(placeholder.IsReady());
    placeholder.Apply();
}

TEST_F(ActionEffectsTest, ActionEffectsAreAuthoredInContent) {
    // A plain string serves as a constant where an accessor is wanted, and "@Shop" refers to the
    // entry of that key. The action effects sit inside a ScriptableEffect, so the checks below
    // reach them through GetSubEffect.
    auto content = content::Content::loadTexts(registry(), {{"actions.json", R"({
        "Log": {"type": "ScriptableEffect", "effect": {"type": "LogEvent", "eventName": "Tap",
                "eventValue": "3", "customParams": [{"key": "Where", "value": "Shop"}]}},
        "Buzz": {"type": "ScriptableEffect", "effect": {"type": "TriggerHaptic",
                 "hapticType": "heavy"}},
        "Shop": {"type": "ScriptableEffect", "effect": {"type": "OpenShop", "section": "Boosts"}},
        "Build": {"type": "ScriptableEffect", "effect": {"type": "OpenFactoryPopup",
                  "OnFactoryChosenEffect": "@Shop"}},
        "Close": {"type": "ScriptableEffect", "effect": {"type": "ClosePopup",
                  "popup": {"type": "ScenePopupAt", "path": "Canvas/SettingsPopup"}}},
        "Spawn": {"type": "ScriptableEffect", "effect": {"type": "InstantiateObject",
                  "template": {"type": "ResourceBitTemplate", "resource": "Money"},
                  "spawner": {"type": "SceneObjectAt", "path": "Canvas/HUD"},
                  "offset": [0, 40, 0], "destroyAfterDelay": true}},
        "Factories": {"type": "EffectOpenFactoriesPopup"},
        "What": {"type": "EffectDescription", "effect": "@Shop"}
    })"}});
    ASSERT_TRUE(content->ok()) << content->errorReport();
    content->get<IEffect>("Log")->Apply();
    EXPECT_EQ(own(design()), (std::vector<std::string>{"Tap:Tap=3", "Tap:Where:Shop", "Tap"}));
    auto* spawn = content->get<IEffect>("Spawn")->GetSubEffect<InstantiateObject>();
    ASSERT_NE(spawn, nullptr);
    EXPECT_TRUE(spawn->destroyAfterDelay);
    // Not given in the JSON, so this is the default delay.
    EXPECT_FLOAT_EQ(spawn->destroyDelay, 1);
    EXPECT_FLOAT_EQ(spawn->offset.y, 40);
    EXPECT_EQ(content->get<IEffect>("Shop")->GetSubEffect<OpenShop>()->section,
              ShopSection::Boosts);
    EXPECT_EQ(content->get<IEffect>("Buzz")->GetSubEffect<TriggerHaptic>()->hapticType,
              eng::HapticKind::Heavy);
    // The shop effect it refers to has no description, which gives an empty text and not a load
    // error.
    EXPECT_EQ(content->get<IAccessor<std::string>>("What")->Value(), "");
}

TEST_F(ActionEffectsTest, FaultsOfAuthoredActionEffectsNameTheirField) {
    struct Case {
        const char* json;
        const char* path;
    };
    const Case cases[] = {
        {R"({"A": {"type": "LogEvent"}})", "A.eventName"},
        {R"({"A": {"type": "LogEvent", "eventName": "E", "customParams": [
              {"key": "k", "value": "1"}, {"key": "k", "value": "2"}]}})",
         "A.customParams[1].key"},
        {R"({"A": {"type": "TriggerHaptic", "hapticType": "buzz"}})", "A.hapticType"},
        {R"({"A": {"type": "OpenShop", "section": "Hats"}})", "A.section"},
        {R"({"A": {"type": "InstantiateObject", "template": {"type": "ResourceBitTemplate"},
              "offset": [1, 2]}})",
         "A.offset"},
        {R"({"A": {"type": "InstantiateObject"}})", "A.template"},
    };
    // A fault is named by its entry and field, with list positions counted from 0: of two equal
    // keys the second is at fault, hence customParams[1].key. Broken content still comes back as
    // an object, with ok() false and the errors inside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto content = content::Content::loadTexts(registry(), {{"broken.json", c.json}});
        ASSERT_FALSE(content->ok());
        EXPECT_EQ(content->errors().front().path, c.path) << content->errorReport();
    }
}

TEST_F(ActionEffectsTest, EffectDescriptionReadsTheDescriptionOfTheEffectItYields) {
    struct Described : EmbeddedEffect {
        void Apply() override {}
        bool IsReady() override { return true; }
        std::string Description() override { return "x2 Profit"; }
    };
    auto effect = std::make_shared<Described>();
    EffectDescription description;
    // No accessor is set yet. The last check below covers the other empty state, an accessor that
    // holds no effect; both give an empty text.
    EXPECT_EQ(description.Value(), "");
    description.effect = std::make_shared<Accessible<IEffect>>(effect);
    EXPECT_EQ(description.Value(), "x2 Profit");
    description.effect = std::make_shared<Accessible<IEffect>>();
    EXPECT_EQ(description.Value(), "");
}
