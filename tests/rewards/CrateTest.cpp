/*
 * Follows reward crates from their timed spawning, through the tap, to the payment made directly
 * or from a popup. The fixture sets up a camera, two resources, a spawner with a ten second
 * interval and two dialogs, and records reward bursts instead of animating them. Templates carry
 * the data, the spawner turns their prefabs into flying crates, and a tap either pays or hands the
 * data to the popup. Some tests skip the spawner and show the popup with data they initialise
 * themselves. The hooks and the popup's open flag are global, so they are put back after each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "effects/Composite.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/CrateAccessors.h"
#include "rewards/CratePopup.h"
#include "rewards/CrateSpawnManager.h"
#include "rewards/CrateTemplate.h"
#include "rewards/RewardHooks.h"
#include "ui/Popup.h"
#include "ui/UiFixture.h"
#include "values/Adapters.h"

using namespace smokestack;
using Mode = Crate::ApplyMode;

namespace {

// A video that is always watched to the end at once.
std::shared_ptr<IEffect> watchedAtOnce(const std::string&, std::shared_ptr<IEffect> reward) {
    // Handing back the reward itself leaves no video step in between, so applying the wrapped
    // effect pays immediately.
    return reward;
}

// Crates of money over a camera, a crate popup, the resources manager; reward bursts are
// recorded (count of bits) instead of flown.
class CrateTest : public ui_testing::UiFixture {
protected:
    std::shared_ptr<Consumable> money = std::make_shared<Consumable>();
    std::shared_ptr<Consumable> diamonds = std::make_shared<Consumable>();
    std::shared_ptr<CrateFlight> flight = std::make_shared<CrateFlight>();
    CrateSpawnManager* spawner = nullptr;
    CratePopup* popup = nullptr;
    Popup* crateDialog = nullptr;
    Popup* otherDialog = nullptr;
    std::vector<int> bursts;

    void SetUp() override {
        money->name = money->key = "Money";
        diamonds->name = diamonds->key = "Diamonds";
        // At this speed a crate outlasts the few spawn intervals a test runs, so an untouched
        // crate is still in flight when the next one appears.
        flight->speed = 0.1f;  // a minute or more across
        // A single level path across the middle of the view, from a tenth of its width to nine
        // tenths, keeps every crate on screen and within reach of a tap.
        flight->trajectories = {{{{0.1f, 0.5f}, {0.9f, 0.5f}}}};
        GameHooks::rewardBurst = [this](const RewardBurstRequest& r) { bursts.push_back(r.count); };
        t.engine().loadScene([this](eng::Scene& s) {
            camera();
            auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
            resources.money = money;
            resources.diamonds = diamonds;
            resources.iconCodes[ResourcesManager::Type::Money] = "<sprite=6>";
            resources.iconCodes[ResourcesManager::Type::Diamonds] = "<sprite=7>";
            eng::Canvas& canvas = overlayCanvas();
            crateDialog = &dialog(canvas.gameObject(), "CratePopup");
            otherDialog = &dialog(canvas.gameObject(), "Other");
            popup = &crateDialog->gameObject().addComponent<CratePopup>();
            // The popup's buttons and labels go under the dialog's container, which dialog() has
            // already created and assigned at this point.
            eng::GameObject& panel = *crateDialog->container.get();
            popup->button = eng::Ref<EffectApplyButtonView>(&buttonView(panel, "Collect"));
            popup->doubleButton = eng::Ref<EffectApplyButtonView>(&buttonView(panel, "Double"));
            popup->collectLbl = eng::Ref<eng::Label>(&labelIn(panel, "CollectText"));
            popup->amountTxt = eng::Ref<eng::Label>(&labelIn(panel, "Amount"));
            popup->iconImg = eng::Ref<eng::Image>(
                &element("Icon", panel).gameObject().addComponent<eng::Image>());
            spawner = &s.createObject("Spawner").addComponent<CrateSpawnManager>();
            // The tests step 10.5 s to pass one spawn and leave half a second of margin.
            spawner->delayBetweenSpawns = std::make_shared<AbsoluteValue>(10);
        });
        t.frame();
    }
    void TearDown() override {
        // This hook captures the fixture, so it has to be cleared before the fixture goes.
        GameHooks::rewardBurst = nullptr;
        RewardHooks::watchVideo = nullptr;
        // The flag is static and some tests end with the popup still open; left set, it would make
        // the next test's crates ignore taps.
        Popup::setIsOneOpen(false);
    }

    Popup& dialog(eng::GameObject& canvas, const std::string& name) {
        auto& root = element(name, canvas);
        auto& container = element("Container", root.gameObject(), {0, 0}, {500, 800});
        auto& p = root.gameObject().addComponent<Popup>();
        p.container = eng::Ref<eng::GameObject>(&container.gameObject());
        return p;
    }
    EffectApplyButtonView& buttonView(eng::GameObject& parent, const std::string& name) {
        auto& b = button(name, parent);
        return b.gameObject().addComponent<EffectApplyButtonView>();
    }
    eng::Label& labelIn(eng::GameObject& parent, const std::string& name) {
        return element(name, parent).gameObject().addComponent<eng::Label>();
    }

    std::shared_ptr<CrateTemplate> crate(
        Mode mode, double amountValue, ResourcesManager::Type type = ResourcesManager::Type::Money,
        bool hasRV = false) {
        // The amount given here is the full value; Init later halves it, so a test that wants 150
        // paid asks for 300. All crates share the fixture's flight object, so a test can change
        // the flight for every template at once.
        auto c = std::make_shared<CrateTemplate>();
        c->name = mode == Mode::Popup ? "PopupCrate" : "DirectCrate";
        c->applyMode = mode;
        c->flight = flight;
        c->data.amountValue = std::make_shared<AbsoluteValue>(amountValue);
        c->data.resourceType = type;
        c->data.crateTitle = "Supply Crate";
        c->data.hasRV = hasRV;
        c->data.rvType = "Crate";
        return c;
    }
    std::vector<Crate*> flying() { return scene().findAll<Crate>(); }
    // Expects exactly one crate in flight; with more than one it reports a failure and still
    // returns the first found. The reference is good only until that crate is removed, so tests
    // call this again for each new crate.
    Crate& only() {
        auto all = flying();
        EXPECT_EQ(all.size(), 1u);
        return *all.front();
    }
    // These two are borrowed pointers to effects owned by the button views. The tests fetch them
    // after Show, since the popup's buttons get their effects for the crate on display.
    IEffect* collect() { return popup->button->effect.get(); }
    IEffect* doubling() { return popup->doubleButton->effect.get(); }
    // Runs whole seconds of game time.
    void seconds(double s) { t.frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(CrateTest, ACrateFixesHalfItsValueWhenMade) {
    struct Case {
        double amountValue;
        double amount;
    };
    // A value that is not a number or is infinite comes out as 0, the same as a crate worth
    // nothing, so it can never reach a balance.
    const Case cases[] = {{300, 150},
                          {3, 1.5},
                          {0, 0},
                          {std::nan(""), 0},
                          {std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases) {
        CrateData d;
        d.amountValue = std::make_shared<AbsoluteValue>(c.amountValue);
        d.resourceType = ResourcesManager::Type::Diamonds;
        d.Init();
        // Init also looks up the resource object for the type, which works because the fixture has
        // registered its resources manager.
        EXPECT_DOUBLE_EQ(d.amount, c.amount) << c.amountValue;
        EXPECT_EQ(d.resource, diamonds);
    }
}

TEST_F(CrateTest, TheFirstCrateComesFirstAndOneWorthNothingIsDroppedAtOnce) {
    auto worthless = crate(Mode::Direct, 0);
    spawner->firstCrate = worthless->Prefab();
    spawner->crates.items = {
        {crate(Mode::Popup, 100)->Prefab(), std::make_shared<AbsoluteValue>(1)}};
    seconds(10.5);
    EXPECT_TRUE(flying().empty()) << "removed in the frame it was made";
    // A dropped crate leaves both counters at zero, so the next attempt is still the first one and
    // uses firstCrate again.
    EXPECT_EQ(spawner->spawnIndex, 0);
    EXPECT_EQ(spawner->cratesSpawned(), 0);

    spawner->firstCrate = crate(Mode::Direct, 40)->Prefab();
    // Attempts fall at about 10, 20 and 30 s. This step ends at 19.5 s, just short of the second
    // attempt, and the following one ends at 21 s, just past it.
    seconds(9);
    EXPECT_TRUE(flying().empty()) << "the next try comes one interval later";
    seconds(1.5);
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_EQ(only().applyMode, Mode::Direct) << "the first crate again";
    // Half of the 40 given to the template.
    EXPECT_DOUBLE_EQ(only().data.amount, 20);
    EXPECT_EQ(spawner->spawnIndex, 1);
    seconds(10.5);
    ASSERT_EQ(flying().size(), 2u);
    // The first crate is still flying, and the newer one is last in the list.
    EXPECT_EQ(flying().back()->applyMode, Mode::Popup) << "then by weight";
}

TEST_F(CrateTest, WithoutAFirstCrateTheLaunchStartsWithAWeightedOne) {
    // With no first crate the very first attempt goes straight to the weighted list, and it still
    // counts as a spawn.
    spawner->firstCrate = nullptr;
    spawner->crates.items = {
        {crate(Mode::Popup, 100)->Prefab(), std::make_shared<AbsoluteValue>(1)}};
    seconds(10.5);
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_EQ(only().applyMode, Mode::Popup);
    EXPECT_EQ(spawner->spawnIndex, 1);
}

TEST_F(CrateTest, NoCrateComesWhileTheCratePopupIsOpenNorForAWholeIntervalAfter) {
    spawner->firstCrate = crate(Mode::Popup, 10)->Prefab();
    spawner->crates.items = {
        {crate(Mode::Direct, 10)->Prefab(), std::make_shared<AbsoluteValue>(1)}};
    seconds(10.5);
    // The tapped crate is a popup crate; it leaves the air and opens the dialog, so any crate
    // found later must be a new one.
    only().OnClick();
    t.frame();
    ASSERT_TRUE(popup->isOpen());
    // Three full intervals pass with the popup open, and none of them yields a crate.
    seconds(30);
    EXPECT_TRUE(flying().empty());
    crateDialog->Close();
    // The interval is measured from the closing: nothing after 9.5 s, one crate after 10.5 s.
    seconds(9.5);
    EXPECT_TRUE(flying().empty());
    seconds(1);
    EXPECT_EQ(flying().size(), 1u);
}

TEST_F(CrateTest, ATapPaysAtOnceOrShowsThePopupAndIsIgnoredWhileAPopupIsOpen) {
    spawner->firstCrate = crate(Mode::Direct, 300)->Prefab();
    spawner->crates.items = {{crate(Mode::Popup, 50, ResourcesManager::Type::Diamonds)->Prefab(),
                              std::make_shared<AbsoluteValue>(1)}};
    seconds(10.5);
    // The open dialog has nothing to do with crates, which shows that any open popup blocks the
    // tap. The crate must survive the ignored tap, since the same one is tapped again after the
    // dialog closes.
    otherDialog->Show();
    only().OnClick();
    t.frame();
    EXPECT_EQ(flying().size(), 1u) << "ignored while a popup is open";
    EXPECT_DOUBLE_EQ(money->value(), 0);
    otherDialog->Close();

    only().OnClick();
    t.frame();
    EXPECT_TRUE(flying().empty());
    EXPECT_DOUBLE_EQ(money->value(), 150);
    EXPECT_EQ(spawner->cratesCaught(), 1);

    // The next spawn comes from the weighted list: a popup crate with a value of 50 in diamonds,
    // so 25 after halving.
    seconds(10.5);
    only().OnClick();
    t.frame();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_DOUBLE_EQ(diamonds->value(), 0) << "paid from the popup";
    EXPECT_EQ(popup->collectLbl->text, "collect");
    EXPECT_EQ(popup->amountTxt->text, "<sprite=7>25") << "the diamonds' icon";
    CrateTitle title;
    // No title is set on this data object; the expected text is the one crate() gave to the crate
    // now shown.
    title.data = std::make_shared<CratePopupData>();
    EXPECT_EQ(title.Value(), "Supply Crate");
}

TEST_F(CrateTest, CollectingPaysOnceFliesAtMostTenBitsAndCloses) {
    struct Case {
        double amount;
        int bits;
    };
    const Case cases[] = {{3, 3}, {1e6, 10}};
    for (const Case& c : cases) {
        // Both cases run in one fixture, so the recorded bursts and the balance from the previous
        // case are cleared first.
        bursts.clear();
        money->setValue(0);
        // Doubled here because Init halves it: a case of 3 builds a crate of 6 and pays 3. Small
        // amounts fly one bit per unit, and a million is capped at 10 bits.
        CrateData d = crate(Mode::Popup, c.amount * 2)->data;
        d.Init();
        popup->Show(d);
        t.frame();
        IEffect* pay = collect();
        ASSERT_TRUE(pay && pay->IsReady());
        pay->Apply();
        // The effect is spent the moment it is applied, before the closing dialog has gone, so a
        // second press cannot pay again.
        EXPECT_FALSE(pay->IsReady()) << "pressed again while the popup closes";
        EXPECT_TRUE(pay->IsUsed());
        // Half a second is enough for the dialog to finish closing.
        t.frames(30);
        EXPECT_FALSE(popup->isOpen());
        EXPECT_DOUBLE_EQ(money->value(), c.amount);
        EXPECT_EQ(bursts, std::vector<int>{c.bits});
    }
}

TEST_F(CrateTest, VideoOffersShowOnlyWhileVideosExist) {
    struct Case {
        bool videos;
        bool hasRV;
        bool collectShown;
        const char* collectText;
        bool doubleShown;
    };
    // A crate marked hasRV puts its plain collect behind a video, so without videos neither button
    // can be offered. Otherwise collect is always there, and the doubling appears whenever videos
    // exist.
    const Case cases[] = {
        {false, false, true, "collect", false},
        {false, true, false, "<sprite=2> collect", false},
        {true, false, true, "collect", true},
        {true, true, true, "<sprite=2> collect", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "videos " << c.videos << ", hasRV " << c.hasRV);
        RewardHooks::watchVideo = c.videos ? &watchedAtOnce : nullptr;
        CrateData d = crate(Mode::Popup, 200, ResourcesManager::Type::Money, c.hasRV)->data;
        d.Init();
        popup->Show(d);
        t.frame();
        EXPECT_EQ(popup->button->gameObject().activeSelf(), c.collectShown);
        EXPECT_EQ(popup->collectLbl->text, c.collectText);
        EXPECT_EQ(popup->doubleButton->gameObject().activeSelf(), c.doubleShown);
        // Closing between cases lets the next Show start from a closed dialog.
        crateDialog->Close();
    }
    money->setValue(0);
    // The last case left the video hook installed, which the doubling needs. The crate is worth
    // 100 after halving, so doubling pays 200.
    CrateData d = crate(Mode::Popup, 200)->data;
    d.Init();
    popup->Show(d);
    ASSERT_TRUE(doubling() && doubling()->IsReady());
    doubling()->Apply();
    EXPECT_DOUBLE_EQ(money->value(), 200) << "twice the 100";
    // Both buttons draw on the same single reward, so taking the doubled one uses up the plain one
    // as well.
    EXPECT_FALSE(collect()->IsReady()) << "one reward per crate";
}

// A crate flies nearer the camera than the lots' controls (world canvases): a tap on it takes
// the crate, not the control behind it.
TEST_F(CrateTest, ATapOnACrateTakesItBeforeTheControlBehindIt) {
    flight->camDistance = 5;
    auto& behind = scene().createObject("Control");
    behind.transform().setPosition({0, 0, 0});
    auto& rt = eng::RectTransform::ensure(behind);
    rt.setSizeDelta({2000, 2000});
    behind.addComponent<eng::Canvas>().renderMode = eng::RenderMode::World;
    // 2000 units at a scale of 0.01 make a control 20 world units across, large enough to lie
    // behind the crate wherever it is on its path.
    behind.transform().setLocalScale(0.01f);
    behind.addComponent<eng::Image>();
    int pressedBehind = 0;
    behind.addComponent<eng::Button>().onClick.add([&] { ++pressedBehind; });

    spawner->firstCrate = crate(Mode::Direct, 300)->Prefab();
    seconds(10.5);
    Crate& c = only();
    // The screen point is worked out before the tap, because the tap removes the crate that c
    // refers to.
    const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(c.transform().position());
    tap({s.x, s.y});
    EXPECT_TRUE(flying().empty());
    EXPECT_DOUBLE_EQ(money->value(), 150);
    EXPECT_EQ(pressedBehind, 0);
    // The same point is tapped again: now the press reaches the control, which proves that the
    // crate, and not a miss, kept the first tap from it.
    tap({s.x, s.y});
    EXPECT_EQ(pressedBehind, 1) << "the control is there once the crate is gone";
}

}  // namespace
