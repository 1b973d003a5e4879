/*
 * Runs the boost shop in a small scene and checks where it scrolls to, how its offers become
 * cards, and what buying does to the diamonds and the profit variable. SetUp builds the popup with
 * two sections, and the tests reach a purchase through the effect behind a card's buy button.
 * Currency, variable and shop data are shared objects, so a balance set by a test is the one a
 * purchase sees. Global hooks are cleared after each test, because the next one builds a new shop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "core/GameHooks.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "effects/IEffect.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Tweens.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/BoostButton.h"
#include "rewards/BoostButtonValues.h"
#include "rewards/BoostShopData.h"
#include "rewards/BoostShopPopup.h"
#include "rewards/BoostShopPopupButton.h"
#include "rewards/ProfitBoostEffect.h"
#include "ui/Popup.h"
#include "ui/UiFixture.h"
#include "values/Multiplier.h"
#include "values/Variable.h"

using namespace smokestack;

namespace {

using Section = BoostShopPopup::Section;

ProfitBoostData profitOffer(double multiplier, double duration, double price) {
    ProfitBoostData d;
    d.multiplier = multiplier;
    d.duration = duration;
    d.price = price;
    d.icon = "art/ui/boost_rocket.svg";
    return d;
}

WarpBoostData warpOffer(double duration, double price) {
    WarpBoostData d;
    d.duration = duration;
    d.price = price;
    return d;
}

// The template of one offer's card. The flag is captured by value, since the builder can run after
// this function has returned. purchase() relies on the EffectApplyButtonView below the card.
eng::PrefabPtr cardTemplate(const std::string& name, bool profit) {
    return eng::makePrefab(name, [profit](eng::GameObject& o) {
        eng::RectTransform::ensure(o).setSizeDelta({800, 200});
        auto& icon = eng::RectTransform::create(o.scene(), "Icon", &o)
                         .gameObject()
                         .addComponent<eng::Image>();
        auto& buy = eng::RectTransform::create(o.scene(), "Buy", &o).gameObject();
        buy.addComponent<eng::Image>();
        buy.addComponent<eng::Button>();
        buy.addComponent<EffectApplyButtonView>();
        if (profit)
            o.addComponent<BoostButtonProfit>().iconImg = eng::Ref<eng::Image>(&icon);
        else
            o.addComponent<BoostButtonWarp>().iconImg = eng::Ref<eng::Image>(&icon);
    });
}

// A shop in a 1200-high view over 3000-high content, its two sections placed by hand; diamonds
// and the profit variable; the resources manager.
class ShopTest : public ui_testing::UiFixture {
protected:
    std::shared_ptr<Consumable> diamonds = std::make_shared<Consumable>();
    std::shared_ptr<Consumable> money = std::make_shared<Consumable>();
    std::shared_ptr<Variable> profit = std::make_shared<Variable>();
    std::shared_ptr<BoostShopData> data = std::make_shared<BoostShopData>();
    BoostShopPopup* shop = nullptr;
    Popup* popup = nullptr;
    eng::RectTransform* content = nullptr;
    eng::RectTransform* boosts = nullptr;
    eng::RectTransform* warps = nullptr;

    void SetUp() override {
        diamonds->name = diamonds->key = "Diamonds";
        money->name = money->key = "Money";
        profit->name = profit->preferencesKey = "GlobalMultiplier";
        data->currency = diamonds;
        data->profitVariable = profit;
        data->profitKey = "ProfitBoost";
        data->profitBoostData = {profitOffer(2, 60, 10), profitOffer(3, 60, 25)};
        data->warpBoostData = {warpOffer(3600, 30)};
        eng::SpriteLibrary::shared().setRoot(resolveContentDir({}));
        t.engine().loadScene([this](eng::Scene& s) {
            auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
            resources.money = money;
            resources.diamonds = diamonds;
            eng::Canvas& canvas = overlayCanvas();
            auto& root = element("Shop", canvas.gameObject(), {0, 0}, {900, 1500});
            auto& container = element("Container", root.gameObject(), {0, 0}, {900, 1500});
            auto& view = element("View", container.gameObject(), {0, 0}, {800, 1200});
            content = &element("Content", view.gameObject(), {0, 0}, {800, 3000});
            // With anchor and pivot at its top edge, the content rests at y = 0 when both tops
            // meet, and a larger y shows what lies further down.
            content->setAnchors({0.5f, 1}, {0.5f, 1});
            content->setPivot({0.5f, 1});
            boosts = &element("Boosts", content->gameObject(), {0, -800}, {800, 400});
            warps = &element("Warps", content->gameObject(), {0, -2500}, {800, 400});
            auto& p = root.gameObject().addComponent<Popup>();
            p.container = eng::Ref<eng::GameObject>(&container.gameObject());
            popup = &p;
            shop = &root.gameObject().addComponent<BoostShopPopup>();
            shop->profitBoostData = data->profitBoostData;
            shop->warpBoostData = data->warpBoostData;
            shop->purchases = data;
            shop->profitBoostsContainer = eng::Ref<eng::RectTransform>(boosts);
            shop->warpBoostsContainer = eng::Ref<eng::RectTransform>(warps);
            shop->profitBoostTemplate = cardTemplate("Profit", true);
            shop->warpBoostTemplate = cardTemplate("Warp", false);
            shop->scrollContainer = eng::Ref<eng::RectTransform>(content);
        });
        // The shop's fields were set after addComponent had returned, so its cards can't be built
        // before that. The tests read them without opening the shop, so they must exist once this
        // frame has run.
        t.frame();
    }
    // Both hooks are globals that outlive the fixture: openShop would still lead to this test's
    // shop, and the boost status to a multiplier of an earlier test.
    void TearDown() override {
        GameHooks::openShop = nullptr;
        ProfitBoostStatus::profit = nullptr;
    }

    void settle() { t.frames(30); }
    float scroll() const { return content->anchoredPosition().y; }
    // Cards stand in the order of the offers, so the index is that of the offer; at() throws if
    // there is no such card.
    IEffect& purchase(Section section, int index) {
        eng::RectTransform* container = shop->GetContainer(section);
        auto* view = container->gameObject()
                         .children()
                         .at(index)
                         ->getComponentInChildren<EffectApplyButtonView>(true);
        return *view->effect;
    }
    // Returns a copy of the list, so clearing it would not change the variable; the restart test
    // clears the variable's own list instead.
    std::vector<std::shared_ptr<Multiplier>> runtime() { return profit->runtimeMultipliers(); }
};

// The position is -200 minus the section's y. For the warps that gives -200 + 2500 = 2300, past
// the 1800 where the view reaches the end of the content, so 1800 is used.
TEST_F(ShopTest, ASectionOpensTwoHundredBelowTheTopButNeverPastTheEnd) {
    EXPECT_FLOAT_EQ(shop->GetPosition(Section::Boosts), 600);  // -200 - (-800)
    EXPECT_FLOAT_EQ(shop->GetPosition(Section::Warps), 1800);  // clamped: 3000 - 1200
    EXPECT_EQ(shop->GetContainer(Section::Boosts), boosts);
    EXPECT_EQ(shop->GetContainer(Section::Warps), warps);
}

TEST_F(ShopTest, ItsButtonOpensItAtTheButtonsPosition) {
    // Starts well down the content, so that ending at 0 proves the button's position was applied.
    content->setAnchoredPosition({0, 900});
    auto& b = button("ShopButton", *scene().findObject("Canvas"));
    b.gameObject().addComponent<BoostShopPopupButton>().yPosOfScrollContainer = 0;
    testing_support::LogCapture log;
    b.onClick.raise();
    settle();
    EXPECT_TRUE(shop->isOpen());
    EXPECT_FLOAT_EQ(scroll(), 0);
    EXPECT_TRUE(log.contains("Scroll to 0"));
}

TEST_F(ShopTest, OpeningAtASectionOnlyScrollsWhenTheShopIsOpen) {
    ASSERT_TRUE(GameHooks::openShop);
    GameHooks::openShop(ShopSection::Boosts);
    settle();
    EXPECT_TRUE(shop->isOpen());
    EXPECT_FLOAT_EQ(scroll(), 600);

    // Subscribed after the first opening, so the count covers just the second request, which moves
    // the open shop from 600 to 1800.
    int opened = 0;
    popup->OnOpen.add([&] { ++opened; });
    GameHooks::openShop(ShopSection::Warps);
    settle();
    EXPECT_EQ(opened, 0) << "an open shop is not shown again";
    EXPECT_TRUE(shop->isOpen());
    EXPECT_FLOAT_EQ(scroll(), 1800);
}

TEST_F(ShopTest, ButtonsAreBuiltOnceFromTheOffersAndTheirValuesNeverAnnounceChanges) {
    ASSERT_EQ(boosts->gameObject().children().size(), 2u);
    ASSERT_EQ(warps->gameObject().children().size(), 1u);
    auto* second = boosts->gameObject().children()[1]->getComponent<BoostButtonProfit>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->iconImg->sprite, nullptr);

    auto price = ReadingButton<BoostButtonPrice>(*second);
    auto factor = ReadingButton<BoostButtonProfitMultiplier>(*second);
    auto duration = ReadingButton<BoostButtonProfitDuration>(*second);
    EXPECT_DOUBLE_EQ(price->Value(), 25);
    EXPECT_DOUBLE_EQ(factor->Value(), 3);
    EXPECT_DOUBLE_EQ(duration->Value(), 60);
    EXPECT_EQ(ReadingButton<BoostButtonIcon>(*second)->Value(), "art/ui/boost_rocket.svg");
    // An offer's values stay fixed, so a listener is dropped on the spot: the count is 0 right
    // after add.
    int raised = 0;
    for (IValue* v : std::initializer_list<IValue*>{price.get(), factor.get(), duration.get()}) {
        v->OnValueChanged().add([&] { ++raised; });
        EXPECT_EQ(v->OnValueChanged().count(), 0u) << "subscribing keeps nothing";
    }

    // The shop's list now holds three offers, but the cards were made from the two it had at the
    // start.
    shop->profitBoostData.push_back(profitOffer(5, 10, 1));
    t.frame();
    EXPECT_EQ(boosts->gameObject().children().size(), 2u) << "later offers are not shown";
    EXPECT_EQ(raised, 0);
}

// Both offers write under the one key. The first has 60 - 1 = 59 seconds left, the second adds its
// 60 for 119, and the factor becomes 3, not 2 * 3 = 6. The single entry shows that the running
// boost was extended and no second one was put beside it.
TEST_F(ShopTest, ANewProfitBoostUnderTheKeyAddsTimeAndReplacesTheFactor) {
    diamonds->setValue(100);
    IEffect& x2 = purchase(Section::Boosts, 0);
    IEffect& x3 = purchase(Section::Boosts, 1);
    ASSERT_TRUE(x2.IsReady());
    x2.Apply();
    profit->Advance(1, false);  // one second of it runs
    x3.Apply();

    ASSERT_EQ(runtime().size(), 1u);
    auto* boost = dynamic_cast<TemporaryMultiplier*>(runtime().front().get());
    ASSERT_NE(boost, nullptr);
    EXPECT_DOUBLE_EQ(boost->value, 3);
    EXPECT_NEAR(boost->duration, 60 + 60 - 1, 0.05);
    EXPECT_DOUBLE_EQ(diamonds->value(), 100 - 10 - 25);
    EXPECT_FALSE(x3.IsUsed()) << "more time may always be added";
}

// After a restart the running boost is a plain multiplier; its time left is kept by the boost
// status. A purchase must still arrive, and nothing may be sold that would not.
TEST_F(ShopTest, APurchaseAfterARestartAddsToTheKeptBoostOrIsNotOffered) {
    struct Case {
        const char* name;
        bool keptBoost;      // the boost status holds the boost of the key
        double keptSeconds;  // its time left
        bool ready;
        double factor;    // on the variable afterwards
        double timeLeft;  // of the kept boost afterwards
    };
    // The first row adds the times, 50 + 60 = 110, and takes the new factor 3. In the others there
    // is no running boost to extend, so the offer isn't ready, and factor 2 and all 100 diamonds
    // stay.
    const Case cases[] = {
        {"kept boost running", true, 50, true, 3, 110},
        {"kept boost over", true, 0, false, 2, 0},
        {"no kept boost", false, 0, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one variable, so the boost of the previous case has to go first.
        profit->runtimeMultipliers().clear();
        profit->SetMultiplier("ProfitBoost", 2);  // the stored boost, read back as plain
        // Static because the lambda below has no captures and could not reach an ordinary local;
        // the assignment after it resets the state for each case.
        static TemporaryMultiplier kept;
        kept = TemporaryMultiplier(2, "ProfitBoost", c.keptSeconds);
        ProfitBoostStatus::profit = c.keptBoost ? +[]() { return &kept; } : nullptr;
        // Covers the price of 25, so a refusal can only come from the state of the boost.
        diamonds->setValue(100);

        IEffect& x3 = purchase(Section::Boosts, 1);
        EXPECT_EQ(x3.IsReady(), c.ready);
        if (x3.IsReady()) x3.Apply();
        EXPECT_DOUBLE_EQ(profit->Value(), c.factor);
        EXPECT_NEAR(kept.duration, c.timeLeft, 1e-9);
        EXPECT_DOUBLE_EQ(diamonds->value(), c.ready ? 75 : 100);
    }
}

TEST_F(ShopTest, APurchaseNeedsThePriceAndClosesTheShop) {
    // Opened first, so that the closed state at the end is the purchase's doing.
    shop->Show(Section::Boosts);
    settle();
    // One below the price of 10 is refused and exactly 10 is enough, leaving 0. Readiness follows
    // the balance at once, without a frame in between.
    diamonds->setValue(9);
    EXPECT_FALSE(purchase(Section::Boosts, 0).IsReady());
    diamonds->setValue(10);
    IEffect& x2 = purchase(Section::Boosts, 0);
    ASSERT_TRUE(x2.IsReady());
    x2.Apply();
    settle();
    EXPECT_FALSE(shop->isOpen());
    EXPECT_DOUBLE_EQ(diamonds->value(), 0);
    EXPECT_TRUE(profit->HasMultiplier("ProfitBoost"));
}

}  // namespace
