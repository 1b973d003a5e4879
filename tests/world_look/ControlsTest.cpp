// The factory controls in the game's scene: the factory choice, the new-floor shortcut, the
// buy-worker button, the completion feedback, the profit boost status, the wall tiling and the
// sell sign.

#include <algorithm>

#include "GameWorldFixture.h"
#include "economy/Consumable.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTestDriver.h"
#include "persistence/Keys.h"
#include "ui/feedback/ScaleAnimation.h"
#include "ui/feedback/Shiner.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/Multiplier.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/Product.h"
#include "world/controls/BuildButton.h"
#include "world/controls/BuyWorkerButton.h"
#include "world/controls/FactoryGemFeedback.h"
#include "world/controls/FactoryPopup.h"
#include "world/controls/FloorsDependantTiling.h"
#include "world/controls/NewFloorButton.h"
#include "world/controls/ProfitSpeedStatus.h"
#include "world/controls/SellButton.h"

using namespace smokestack;

namespace world_look_testing {
namespace {

class ControlsTest : public GameWorldTest {
protected:
    std::vector<int> proposed() {
        std::vector<int> out;
        FactoryPopup* popup = FactoryPopup::instance();
        EXPECT_NE(popup, nullptr);
        popup->Show([](int) {});
        t.frames(1);
        for (eng::GameObject* child : popup->buttonsContainer->children())
            if (auto* b = child->getComponent<FactoryButton>()) out.push_back(b->index);
        return out;
    }
    void placeCamera(float y) {
        eng::Camera* camera = eng::Camera::main();
        ASSERT_NE(camera, nullptr);
        eng::Vec3 p = camera->transform().position();
        p.y = y;
        camera->transform().setPosition(p);
    }
};

// The popup offers the first three kinds no lot has built, in catalogue order.
TEST_F(ControlsTest, FactoryPopupProposesTheFirstThreeKindsNotBuilt) {
    start();
    EXPECT_EQ(proposed(), (std::vector<int>{0, 1, 2}));
    build(0, 1);
    EXPECT_EQ(proposed(), (std::vector<int>{0, 2, 3}));
    build(1, 0);
    build(2, 2);
    EXPECT_EQ(proposed(), (std::vector<int>{3, 4}));
    build(3, 3);
    build(4, 4);
    EXPECT_TRUE(proposed().empty());
}

TEST_F(ControlsTest, ChoosingAKindBuildsItOnTheSignsLot) {
    start();
    lots().lotsCountStat->SetLevel(2);
    t.frames(2);
    eng::GameObject* sign = find("Lots/Lot1/BuildButton");
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(sign->activeInHierarchy());
    int chosen = -1;
    FactoryPopup::instance()->Show([&](int i) { chosen = i; });
    t.frames(1);
    auto* choice = find("WorldPopups/FactoryPopup/Container/Panel/Buttons/Factory2");
    ASSERT_NE(choice, nullptr);
    choice->getComponent<FactoryButton>()->OnClick();
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(lot(1).FactoryIndex(), -1);  // that callback built nothing
    sign->getComponent<BuildButton>()->ChooseFactory(2);
    EXPECT_EQ(lot(1).FactoryIndex(), 2);
}

// The shortcut shows only while the next floor is affordable, buyable and out of view.
TEST_F(ControlsTest, NewFloorShortcutShowsOnlyWhenUsefulAndOutOfView) {
    start();
    build(0, 0);
    Factory& f = factory(0);
    const float top = f.TotalHeight();
    placeCamera(top - 5);
    EXPECT_FALSE(NewFloorButton::ShouldShow());  // no money
    money().Increment(f.floorCountStat->Cost(), true);
    EXPECT_TRUE(NewFloorButton::ShouldShow());
    placeCamera(top - 2.5f);
    EXPECT_FALSE(NewFloorButton::ShouldShow());  // the buy-floor control is in view
    placeCamera(top - 5);
    f.zoningWaiting->SetValue(1, 60, true);
    EXPECT_FALSE(NewFloorButton::ShouldShow());  // a wait runs
    f.zoningWaiting->SetValue(0, 0, true);
    money().Increment(1e12, true);
    setFloors(0, 10);
    placeCamera(f.TotalHeight() - 5);
    EXPECT_FALSE(NewFloorButton::ShouldShow());  // complete
    float scrolledAt = 0;
    NewFloorButton::scrollToTop = [&](float speed) { scrolledAt = speed; };
    find("WorldHud/NewFloor")->getComponent<NewFloorButton>()->OnClick();
    EXPECT_EQ(scrolledAt, NewFloorButton::TWEEN_SPEED);
}

// The buy-floor button pulses and shines while the floor is affordable; the collect button
// pulses while the storage is full and holds money.
TEST_F(ControlsTest, ButtonsDrawTheEyeWhileWorthPressing) {
    start();
    build(0, 0);
    Factory& f = factory(0);
    eng::GameObject* buy = find("Lots/Lot0/Factory/NewFloorButton/BuyFloor");
    eng::GameObject* collect =
        find("Lots/Lot0/Factory/Storage/Manual/CollectButton/CollectStorageMoney");
    ASSERT_TRUE(buy && collect);
    auto* buyPulse = buy->getComponent<ScaleAnimation>();
    auto* shine = buy->getComponentInChildren<Shiner>(true);
    auto* collectPulse = collect->getComponent<ScaleAnimation>();
    ASSERT_TRUE(buyPulse && shine && collectPulse);
    auto states = [&] {
        return std::vector<bool>{buyPulse->enabled(), shine->enabled(), collectPulse->enabled()};
    };
    t.frames(2);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    money().Increment(f.floorCountStat->Cost(), true);
    t.frames(2);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false}));
    f.storageValue->SetValue(100);
    f.storageFilling->SetValue(0, 0, true);
    t.frames(2);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
    f.CollectStorage(1);
    t.frames(2);
    EXPECT_FALSE(collectPulse->enabled());
    EXPECT_FLOAT_EQ(collect->transform().localScale().x, 1);
}

// New-features group: the floor keeps the hire button off until money covers the price; a hire
// takes the money and gives the floor its worker; a tap without the money hires nobody.
TEST_F(ControlsTest, HiringAWorker) {
    eng::prefs().setInt(keys::kAbNewFeatures2, 1);
    start();
    build(0, 0);
    Floor& f = floor(0, 0);
    ASSERT_FALSE(f.hasWorker);
    BuyWorkerButton* hire = BuyWorkerButton::Of(f);
    ASSERT_NE(hire, nullptr);
    t.frames(1);
    EXPECT_DOUBLE_EQ(hire->price, 37.5);  // 1.5 x the next lot
    EXPECT_FALSE(hire->button->interactable);
    EXPECT_FLOAT_EQ(hire->image->color.a, BuyWorkerButton::DISABLED_OPACITY);
    EXPECT_EQ(hire->priceTxt->text, "37.5");
    hire->OnClick();  // a tap that reaches the button while money is short
    EXPECT_FALSE(f.hasWorker);
    EXPECT_DOUBLE_EQ(money().value(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "UnlockWorker"), 0);
    money().Increment(40, true);
    t.frames(1);
    EXPECT_TRUE(hire->button->interactable);
    EXPECT_FLOAT_EQ(hire->image->color.a, 1.0f);
    hire->OnClick();
    EXPECT_TRUE(f.hasWorker);
    EXPECT_DOUBLE_EQ(money().value(), 2.5);
    EXPECT_EQ(std::count(events.begin(), events.end(), "UnlockWorker"), 1);
    hire->OnClick();  // nothing more to hire
    EXPECT_DOUBLE_EQ(money().value(), 2.5);
}

// The completion feedback counts the age's complete factories; its time-machine button shows
// only once all of them are.
TEST_F(ControlsTest, CompletionFeedbackCountsCompleteFactories) {
    start();
    build(0, 0);
    FactoryGemFeedback& feedback = *FactoryGemFeedback::instance();
    setFloors(0, 10);  // shows it
    EXPECT_EQ(feedback.countTxt->text, "1/5");
    EXPECT_TRUE(feedback.container->activeSelf());
    run(0.5);
    EXPECT_FALSE(feedback.button->activeSelf());
    run(4);
    EXPECT_FALSE(feedback.container->activeSelf());
    // The player may close it before its time is up.
    feedback.Show();
    run(0.5);
    feedback.Dismiss();
    run(0.3);
    EXPECT_FALSE(feedback.container->activeSelf());

    for (int i = 1; i < 5; ++i) {
        build(i, i);
        factory(i).floorCountStat->SetLevel(10);
    }
    t.frames(2);
    EXPECT_EQ(feedback.countTxt->text, "5/5");
    run(0.5);
    EXPECT_TRUE(feedback.button->activeSelf());
    feedback.TimeMachine();
    EXPECT_FALSE(feedback.button->activeSelf());
    EXPECT_FALSE(feedback.container->activeSelf());
    EXPECT_EQ(selector().currentLotIndex, -1);
}

TEST_F(ControlsTest, ProfitBoostStatusShowsTheTimeLeft) {
    eng::prefs().setString(ProfitSpeedStatus::PROFIT_KEY,
                           R"([{"value":2,"id":"ProfitBoost","duration":120,"IsFinished":false}])");
    start();
    ProfitSpeedStatus& status = *ProfitSpeedStatus::instance();
    ASSERT_NE(status.profit, nullptr);
    // The restored boost counts down with the global multiplier and reports as it goes.
    EXPECT_NEAR(status.profit->duration, 120, 0.1);
    EXPECT_EQ(status.transform().localScale().x, 1.0f);
    ASSERT_NE(ProfitBoostStatus::updateStatus, nullptr);
    ProfitBoostStatus::updateStatus(90);
    EXPECT_EQ(status.transform().localScale().x, 1.0f);
    EXPECT_EQ(status.timeRemaining->text, "1m 30s");
    ProfitBoostStatus::updateStatus(0);
    EXPECT_EQ(status.transform().localScale().x, 0.0f);
}

TEST_F(ControlsTest, TilingFollowsTheFloorCount) {
    start();
    build(0, 0);
    eng::GameObject& wall = t.scene().createObject("Wall", &factory(0).gameObject());
    auto& renderer = wall.addComponent<eng::SpriteRenderer>();
    auto& tiling = wall.addComponent<FloorsDependantTiling>();
    tiling.unitSize = {0, 1.76f};
    setFloors(0, 3);
    EXPECT_FLOAT_EQ(renderer.tiling.x, 1);
    EXPECT_FLOAT_EQ(renderer.tiling.y, 4);
    EXPECT_FLOAT_EQ(renderer.size.y, 4 * 1.76f);
}

// A tap on the sell sign asks first; the sale itself pays the factory's value, at most what its
// floors cost.
TEST_F(ControlsTest, SellSignAsksBeforeSelling) {
    start();
    build(0, 0);
    setFloors(0, 5);  // floors 2 to 5 cost 50 + 4000 + 135000 + 3.2M
    SellButton* sign = find("Lots/Lot0/SellButton")->getComponent<SellButton>();
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(SellButton::confirm, nullptr);
    sign->OnTap();
    t.frames(20);
    EXPECT_TRUE(find("WorldPopups/SellPopup/Container")->activeInHierarchy());
    EXPECT_TRUE(lot(0).hasFactory);
    SellButton::confirm = nullptr;
    sign->OnTap();
    EXPECT_FALSE(lot(0).hasFactory);
    EXPECT_DOUBLE_EQ(money().value(), 1000 + 100 * 22222);
}

}  // namespace
}  // namespace world_look_testing

namespace world_look_testing {
namespace {

// A tap on a floor's press makes a product at once; a floor still waiting for its worker makes
// one per cooldown of its tap control however fast the taps come.
class PressTapTest : public ControlsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PressTapTest, TappingThePressMakesAProduct) {
    const bool newFeatures = GetParam();
    if (newFeatures) eng::prefs().setInt(keys::kAbNewFeatures2, 1);
    start();
    build(0, 0);
    run(0.5);
    Floor& f = floor(0, 0);
    eng::GameObject* target = f.gameObject().find("PressTarget");
    ASSERT_NE(target, nullptr);
    eng::UiTestDriver driver(t.engine());
    auto at = driver.screenCenter(eng::UiTestDriver::pathOf(*target));
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(driver.hitAt(*at), target) << "the press lies over the floor's tap area";

    const auto products = [&] { return t.scene().findAll<Product>().size(); };
    const std::size_t before = products();
    ASSERT_TRUE(driver.clickAt(*at));
    ASSERT_TRUE(driver.clickAt(*at));
    EXPECT_EQ(products() - before, newFeatures ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Groups, PressTapTest, ::testing::Bool());

}  // namespace
}  // namespace world_look_testing
