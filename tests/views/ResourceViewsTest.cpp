/*
 * Plays earnings, cash flies and content loading against the resource views and reads the results
 * back as label text or recorded requests. A currency keeps a stored amount and a display amount.
 * An earning with delayed display moves only the stored one, and the display catches up when burst
 * bits land, when a cash fly lands it directly, or when a time limit passes. The counter tests
 * share a scene with one counter of the display amount and one text of the stored amount, and
 * mostly need a frame before the counter hears changes. The content tests need no scene objects:
 * they load JSON through one shared registry and check the typed objects or the error report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ViewsFixture.h"
#include "engine/content/Content.h"
#include "economy/Currency.h"
#include "economy/FormatKinds.h"
#include "economy/ResourceKinds.h"
#include "economy/ResourceValue.h"
#include "economy/ResourcesManager.h"
#include "economy/views/CashFly.h"
#include "economy/views/ResourceAccessors.h"
#include "economy/views/ResourceTextView.h"
#include "economy/views/ResourceView.h"
#include "economy/views/ResourcesViewManager.h"
#include "effects/EffectKinds.h"
#include "effects/ScriptableEffect.h"
#include "effects/buttons/EffectButtonStateColor.h"
#include "effects/buttons/EffectStateColors.h"
#include "effects/buttons/ImageMaterial.h"
#include "ui/views/IValueValueTextView.h"
#include "ui/views/ValueTextStyle.h"
#include "ui/views/ViewKinds.h"
#include "values/Accessors.h"
#include "values/Adapters.h"
#include "values/ValueKinds.h"

using namespace smokestack;
using testing_support::LogCapture;
using Type = ResourcesManager::Type;

namespace {

std::shared_ptr<Currency> currency(const std::string& name) {
    auto c = std::make_shared<Currency>();
    c->name = name;
    c->key = name;
    return c;
}

// The money counter of the HUD: the display value in the Amount format, registered as the
// landing point of money bits, and next to it a text of the stored value.
class CounterTest : public views_testing::ViewsFixture {
protected:
    // Must stay declared before the two views below, since members are initialised in declaration
    // order and both initialisers hand this currency on.
    std::shared_ptr<Currency> money = currency("Money");
    IValueValueTextView& counter = makeCounter("MoneyCounter", Type::Money);
    ResourceTextView& stored = [this]() -> ResourceTextView& {
        eng::GameObject& o = element("Stored");
        label(o);
        // The object is off while the view is added and given its resource, so the first refresh
        // on enabling already has something to show.
        o.setActive(false);
        auto& v = o.addComponent<ResourceTextView>();
        v.resource = money;
        o.setActive(true);
        return v;
    }();

    // Only the landing-point kind follows the type argument; the value shown is that of money
    // whatever type is passed. The kind is set while the object is off, so it is in place when the
    // views wake up.
    IValueValueTextView& makeCounter(const std::string& name, Type type) {
        eng::GameObject& o = element(name);
        label(o);
        o.setActive(false);
        o.addComponent<ResourceView>().type = type;
        auto& view = o.addComponent<IValueValueTextView>();
        // The true picks the display amount instead of the stored one, which is what lets this
        // counter lag behind an earning.
        view.value = std::make_shared<ResourceValue>(money, true);
        view.format = NumberFormat::Amount;
        o.setActive(true);
        return view;
    }
    static std::string textOf(const eng::Component& view) {
        return view.gameObject().getComponent<eng::Label>()->text;
    }
};

TEST_F(CounterTest, TheCounterLagsBehindADelayedEarningThenSnaps) {
    money->Increment(1000, true);
    t.frame();
    EXPECT_EQ(textOf(counter), "1K");
    // The stored amount becomes 1500 while the display stays at 1000, so the two labels differ
    // until the limit passes. Six frames of 0.25 s end at 1.5 s, and three more reach 2.25 s.
    money->Increment(500, false);  // delayed display: the bits are still to land
    t.frames(6, 0.25);             // 1.5 s
    EXPECT_EQ(textOf(counter), "1K");
    EXPECT_EQ(textOf(stored), "1.5K");  // the stored value shows at once
    t.frames(3, 0.25);                  // past the 2 s limit
    EXPECT_EQ(textOf(counter), "1.5K");
}

TEST_F(CounterTest, ACashFlyRaisesTheCounterAtOnceForNow) {
    // With display delayed from the first earning on, the stored amount is 1000 and the display is
    // still 0.
    money->Increment(1000, false);
    t.frame();
    EXPECT_EQ(textOf(counter), "0");
    CashFly fly;
    // A fractional count must not leave part of the earning behind: the display has to reach
    // exactly 1000 after Apply.
    fly.count = std::make_shared<AbsoluteValue>(4.7);
    fly.target = std::make_shared<ResourceDisplay>();
    fly.resource = money;
    EXPECT_TRUE(fly.IsReady());
    // This test installs no burst handler, yet the whole waiting amount lands inside Apply. No
    // frame runs before the label is read, so the new text can only come from the change
    // notification.
    fly.Apply();
    EXPECT_EQ(money->displayValue(), 1000);
    EXPECT_EQ(textOf(counter), "1K");  // the counter hears the display move
}

TEST_F(CounterTest, BurstBitsCatchTheCounterUpStepByStep) {
    std::vector<RewardBurstRequest> bursts;
    // Stands in for the effect that would fly the bits: it only records the request, so the test
    // can land each bit by hand.
    GameHooks::rewardBurst = [&](const RewardBurstRequest& r) { bursts.push_back(r); };
    money->Increment(400, false);
    t.frame();  // the counter listens from its start
    auto bit = eng::makePrefab("Coin", [](eng::GameObject&) {});
    eng::GameObject& origin = element("Crate");
    // The arguments are template, count, origin, target and distance, as the checks on the request
    // below confirm. The three times are not passed, so those checks pin the defaults of the cash
    // fly.
    CashFly fly(bit, 4, &origin, &counter.gameObject(), 150);
    fly.resource = money;
    fly.Apply();
    ASSERT_EQ(bursts.size(), 1u);
    // Refers into the vector, so it holds only as long as no further request is pushed; another
    // Apply could move the elements.
    const RewardBurstRequest& r = bursts[0];
    EXPECT_EQ(r.bitTemplate, bit);
    EXPECT_EQ(r.count, 4);
    EXPECT_EQ(r.origin, &origin);
    EXPECT_EQ(r.target, &counter.gameObject());
    EXPECT_FLOAT_EQ(r.distance, 150);
    EXPECT_FLOAT_EQ(r.timeOut, 0.3f);
    EXPECT_FLOAT_EQ(r.timeIn, 0.2f);
    EXPECT_FLOAT_EQ(r.timeInBetween, 0.05f);
    std::vector<std::string> shown;
    for (int i = 0; i < r.count; ++i) {
        // Each landing releases an equal share of the waiting amount, 400 / 4 = 100, and the label
        // is read without a frame in between. The last bit must bring the display to the full 400.
        r.bitLanded(i, r.count);
        shown.push_back(textOf(counter));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "200", "300", "400"}));
}

TEST_F(CounterTest, ACashFlyWithoutAResourceLeavesTheDisplayAlone) {
    std::vector<RewardBurstRequest> bursts;
    GameHooks::rewardBurst = [&](const RewardBurstRequest& r) { bursts.push_back(r); };
    money->Increment(300, false);
    // Even with no template, origin or target the request is still sent; without a resource it
    // just carries no landing callback, so nothing can move the display of money.
    CashFly fly(nullptr, 3, nullptr, nullptr, 0);
    fly.Apply();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_FALSE(bursts[0].bitLanded);
    GameHooks::rewardBurst = nullptr;
    fly.Apply();  // the stand-in with nothing to call
    EXPECT_EQ(textOf(counter), "0");
}

TEST_F(CounterTest, TheLatestCounterOfAKindIsTheLandingPoint) {
    ResourceDisplay display;
    display.resource = Type::Money;
    EXPECT_EQ(display.Value(), &counter.gameObject());
    IValueValueTextView& second = makeCounter("SecondCounter", Type::Money);
    // The display looks its target up on each call, so the same object now answers with the
    // counter registered last.
    EXPECT_EQ(display.Value(), &second.gameObject());
    ResourceDisplay diamonds;
    diamonds.resource = Type::Diamonds;
    // No view was registered for this kind, which gives null instead of some other counter.
    EXPECT_EQ(diamonds.Value(), nullptr);
    // Destroying the latest counter does not bring the first one back as landing point, although
    // that one is still alive.
    scene().destroyImmediate(second.gameObject());
    EXPECT_EQ(display.Value(), nullptr);  // gone, not dangling
}

TEST_F(CounterTest, BitTemplatesAndIconCodesComeFromTheResourcesManager) {
    ResourceBitTemplate bits;
    bits.resource = Type::Diamonds;
    ResourceIconCode icon;
    icon.resource = std::make_shared<ConstantAccessor<Type>>(Type::Diamonds);
    // Both lookups are made before a manager exists and must give an empty answer instead of
    // failing. The same two objects are asked again later, which shows that they look the manager
    // up on each call and keep nothing from the first.
    EXPECT_EQ(bits.Value(), nullptr);  // no manager yet
    EXPECT_EQ(icon.Value(), "");

    auto& manager = scene().createObject("Resources").addComponent<ResourcesManager>();
    auto gem = eng::makePrefab("Gem", [](eng::GameObject&) {});
    manager.bitTemplates[Type::Diamonds] = gem;
    manager.iconCodes[Type::Diamonds] = "<sprite=7>";
    EXPECT_EQ(bits.Value(), gem);
    EXPECT_EQ(icon.Value(), "<sprite=7>");
    // The manager now exists but has no entry for money, and a missing entry gives the same empty
    // answers as a missing manager.
    bits.resource = Type::Money;
    icon.resource = std::make_shared<ConstantAccessor<Type>>(Type::Money);
    EXPECT_EQ(bits.Value(), nullptr);
    EXPECT_EQ(icon.Value(), "");
}

TEST_F(CounterTest, DisplaySettingsPerResource) {
    auto diamonds = currency("Diamonds");
    auto& manager = scene().createObject("Views").addComponent<ResourcesViewManager>();
    manager.settings[money] = {"Cash", eng::Color{0, 1, 0, 1}, "$"};
    // The static lookup finds the manager in the scene by itself; the member call below reads the
    // same table.
    EXPECT_EQ(ResourcesViewManager::SettingsOf(*money).symbol, "$");
    EXPECT_EQ(manager.GetSettings(*money).name, "Cash");
    // Capturing starts after the lookups that succeed, so the count at the end covers only the two
    // for the currency without settings. Both give empty settings, but only the first adds an
    // error.
    LogCapture log;
    EXPECT_EQ(manager.GetSettings(*diamonds).name, "");
    EXPECT_EQ(manager.GetSettings(*diamonds).symbol, "");
    EXPECT_EQ(log.errors().size(), 1u);  // reported once
}

// Built on the first call and then shared by the content tests, so the kinds are registered once.
// The reference is mutable: a kind added by one test would be visible to those run after it.
content::ContentRegistry& registry() {
    static content::ContentRegistry kinds = [] {
        content::ContentRegistry reg;
        registerValueKinds(reg);
        registerFormatKinds(reg);
        registerEffectKinds(reg);
        registerResourceKinds(reg);
        registerViewKinds(reg);
        return reg;
    }();
    return kinds;
}

TEST(ViewContent, EveryKindReadsItsFields) {
    testing_support::TestEngine t;
    // The text mixes two ways of naming a resource: a plain "Diamonds" is read as a resource kind,
    // while "@Diamonds" refers to the Currency entry of that name. The colours likewise come both
    // as hex strings and as number arrays.
    auto content = content::Content::loadTexts(registry(), {{"views.json", R"({
        "Money": {"type": "Currency"},
        "Diamonds": {"type": "Currency"},
        "Fly": {"type": "ScriptableEffect", "effect": {"type": "CashFly",
            "template": {"type": "ResourceBitTemplate", "resource": "Diamonds"},
            "count": 10, "target": {"type": "ResourceDisplay", "resource": "Diamonds"},
            "distance": 150, "resource": "@Diamonds"}},
        "DiamondIcon": {"type": "ResourceIconCode", "resource": "Diamonds"},
        "Settings": {"type": "ResourceViewSettings", "entries": [
            {"resource": "@Money", "name": "Cash", "color": "#00FF00", "symbol": "$"},
            {"resource": "@Diamonds", "name": "Gems", "color": [0, 0, 1], "symbol": "G"}]},
        "EarningsText": {"type": "ValueTextStyle", "prefix": "+", "suffix": "/s",
                         "format": "Frequency", "updateDelay": 0.5, "updateDelayNonFocus": 2},
        "PriceColors": {"type": "EffectStateColors", "ready": "#FFFFFF",
                        "notReady": "#808080", "used": "#00FF00"},
        "Greyed": {"type": "ImageMaterial", "sprite": "art/ui/grey.svg", "color": "#808080"}
    })"}});
    ASSERT_TRUE(content->ok()) << content->errorReport();

    auto fly = content->get<ScriptableEffect>("Fly");
    ASSERT_NE(fly, nullptr);
    // The loaded entry is a wrapper, and the cash fly with the fields under test is the effect
    // inside it.
    auto* cash = dynamic_cast<CashFly*>(fly->effect.get());
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->count->Value(), 10);
    EXPECT_FLOAT_EQ(cash->distance, 150);
    // Compares pointers: the reference must resolve to the very object the content hands out, not
    // to an equal copy.
    EXPECT_EQ(cash->resource, content->get<Resource>("Diamonds"));
    // The JSON gives no origin, and leaving it out is no error; a missing target is one, as the
    // last case of the next test shows.
    EXPECT_EQ(cash->origin, nullptr);
    ASSERT_NE(cash->target, nullptr);
    // A cast to a reference throws when the object is of another kind, so this line checks the
    // kind as well as the field.
    EXPECT_EQ(dynamic_cast<ResourceDisplay&>(*cash->target).resource, Type::Diamonds);
    EXPECT_EQ(dynamic_cast<ResourceBitTemplate&>(*cash->bitTemplate).resource, Type::Diamonds);

    auto icon = content->get<ResourceIconCode>("DiamondIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->resource->Value(), Type::Diamonds);

    auto table = content->get<ResourceViewSettingsTable>("Settings");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->settings.size(), 2u);
    auto money = content->get<Resource>("Money");
    // The table is keyed by the resource object itself, so the lookup uses the pointer obtained
    // from the same content.
    const ResourceViewSettings& cashSettings = table->settings.find(money.get())->second;
    EXPECT_EQ(cashSettings.name, "Cash");
    EXPECT_EQ(cashSettings.symbol, "$");
    // The hex string has no alpha part, and the colour comes out opaque.
    EXPECT_EQ(cashSettings.color, (eng::Color{0, 1, 0, 1}));

    auto style = content->get<ValueTextStyle>("EarningsText");
    ASSERT_NE(style, nullptr);
    // This view sits on no game object; applying a style only fills in its fields, so no label or
    // scene is needed.
    IValueValueTextView view;
    style->applyTo(view);
    EXPECT_EQ(view.prefix, "+");
    EXPECT_EQ(view.suffix, "/s");
    EXPECT_EQ(view.format, NumberFormat::Frequency);
    EXPECT_FLOAT_EQ(view.updateDelay, 0.5f);
    EXPECT_FLOAT_EQ(view.updateDelayNonFocus, 2);

    auto colors = content->get<EffectStateColors>("PriceColors");
    ASSERT_NE(colors, nullptr);
    EffectButtonStateColor feedback;
    colors->applyTo(feedback);
    EXPECT_EQ(feedback.used, (eng::Color{0, 1, 0, 1}));
    // Hex 80 is 128 of 255, about 0.502, hence the tolerance around one half.
    EXPECT_NEAR(feedback.notReady.r, 0.5f, 0.01f);

    auto greyed = content->get<ImageMaterial>("Greyed");
    ASSERT_NE(greyed, nullptr);
    EXPECT_EQ(greyed->spritePath, "art/ui/grey.svg");
    EXPECT_NEAR(greyed->color.g, 0.5f, 0.01f);
}

TEST(ViewContent, BadFieldsAreReported) {
    testing_support::TestEngine t;
    struct Case {
        std::string json;
        std::string fragment;
    };
    // Each text has one mistake, and the fragment is the part of the report that points to it. In
    // order: an unknown resource kind, an entry without a resource, the same resource listed
    // twice, an unknown format, a colour given by name, and a cash fly without a target.
    const std::vector<Case> cases = {
        {R"({"D": {"type": "ResourceDisplay", "resource": "Gold"}})", "resource kind"},
        {R"({"S": {"type": "ResourceViewSettings", "entries": [{"name": "x"}]}})", "resource"},
        {R"({"M": {"type": "Currency"}, "S": {"type": "ResourceViewSettings", "entries": [
             {"resource": "@M"}, {"resource": "@M"}]}})",
         "settings already"},
        {R"({"S": {"type": "ValueTextStyle", "format": "Money"}})", "format"},
        {R"({"C": {"type": "EffectStateColors", "ready": "white"}})", "colour"},
        {R"({"F": {"type": "CashFly", "count": 1}})", "target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Every case is loaded into a content of its own, so a fragment cannot be matched by an
        // error left over from an earlier case.
        auto content = content::Content::loadTexts(registry(), {{"bad.json", c.json}});
        EXPECT_FALSE(content->ok());
        EXPECT_NE(content->errorReport().find(c.fragment), std::string::npos)
            << content->errorReport();
    }
}

}  // namespace
