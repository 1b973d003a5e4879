/*
 * Runs the age change on the game's real content and scene, so it ties the ids, colours, counts
 * and effect structure in the content to what the code relies on. SetUp() loads the content,
 * start() builds the scene from it, and the long test then acts through the time machine's button
 * and the popup. That test depends on its order: each stage continues from the age, money and
 * tokens the previous one left.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "economy/Consumable.h"
#include "economy/EarnerEffects.h"
#include "effects/Composite.h"
#include "effects/MinValue.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "persistence/DataManager.h"
#include "progression/AgesManager.h"
#include "progression/IfNextAge.h"
#include "progression/UpgradeAge.h"
#include "rewards/ComingSoonPopup.h"
#include "support/TestEngine.h"
#include "ui/Popup.h"
#include "values/SettableValue.h"
#include "world/FactoriesManager.h"
#include "world/FactoryData.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

using namespace smokestack;

namespace {

std::string hex(eng::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f),
                  static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
    return text;
}

// The game's own content and scene.
class GameAgesTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, because the scene is built on
    // references into this content.
    std::unique_ptr<content::Content> content;
    testing_support::TestEngine t;

    void SetUp() override {
        // Static state outlives a test, so it is cleared before the content loads and again in
        // TearDown().
        DataManager::ResetStatics();
        content = loadGameContent(resolveContentDir({}));
        ASSERT_TRUE(content->ok()) << content->errorReport();
    }
    void TearDown() override { DataManager::ResetStatics(); }

    void start() {
        t.engine().loadScene([this](eng::Scene& s) { scene::buildGameScene(s, *content, {}); });
        t.frame();
    }
    std::shared_ptr<SettableValue> value(const char* name) {
        return content->get<SettableValue>(name);
    }
    // The time machine's button, pressed.
    void pressNextAge() {
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        eng::GameObject* button = t.scene().findObject("TimeMachine/NextAge/Button");
        ASSERT_NE(button, nullptr);
        auto* view = button->getComponent<EffectApplyButtonView>();
        ASSERT_NE(view, nullptr);
        view->OnClick();
    }
};

}  // namespace

TEST_F(GameAgesTest, TheAgesMatchTheCatalogueAndTheArt) {
    auto ages = content->get<AgesSettings>("Ages");
    auto catalogue = content->get<FactoryCatalogue>("FactoryCatalogue");
    ASSERT_TRUE(ages && catalogue);
    // The two lists are matched by index: entry i of the catalogue holds the factories of age i,
    // so their lengths must agree.
    ASSERT_EQ(ages->ages.size(), catalogue->agesFactories.size());
    struct Expected {
        const char* id;
        const char* name;
        const char* color;
    };
    const Expected expected[] = {{"A", "Modern Times", "#8ED1F5"}, {"B", "Future City", "#4B3F8F"}};
    ASSERT_EQ(ages->ages.size(), std::size(expected));
    for (std::size_t i = 0; i < ages->ages.size(); ++i) {
        EXPECT_EQ(ages->ages[i]->id, expected[i].id);
        EXPECT_EQ(ages->ages[i]->ageName, expected[i].name);
        EXPECT_EQ(hex(ages->ages[i]->backgroundColor), expected[i].color);
        EXPECT_EQ(catalogue->agesFactories[i].size(), 5u) << "age " << i;
    }
}

TEST_F(GameAgesTest, TheNextAgeButtonResetsMoneyOnlyWhenThereIsANextAge) {
    auto effect = content->get<Composite>("NextAgeEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(effect->GetSubEffect<MinValue>(), nullptr);
    // The money reset sits inside IfNextAge, while UpgradeAge is a direct part of the composite.
    // In the last age the press therefore still reaches UpgradeAge, which opens the popup, but
    // costs nothing.
    auto* onlyWithNextAge = effect->GetSubEffect<IfNextAge>();
    ASSERT_NE(onlyWithNextAge, nullptr);
    auto reset = std::dynamic_pointer_cast<ResetResource>(onlyWithNextAge->effect);
    ASSERT_NE(reset, nullptr);
    // Compares pointers: the effect must hold the very Money object of the content, not another
    // one with the same name.
    EXPECT_EQ(reset->resource, content->get<Resource>("Money"));
    EXPECT_NE(effect->GetSubEffect<UpgradeAge>(), nullptr);

    auto comingSoon = content->get<ComingSoonSettings>("ComingSoon");
    ASSERT_NE(comingSoon, nullptr);
    ASSERT_EQ(comingSoon->valuesToReset.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Resource>(comingSoon->valuesToReset[0]),
              content->get<Resource>("Money"));
    EXPECT_EQ(std::dynamic_pointer_cast<SettableValue>(comingSoon->valuesToReset[1]),
              value("AgeTokens"));
}

TEST_F(GameAgesTest, ASecondAgeRestartShowsTheSecondAgesColourAndCatalogue) {
    start();
    EXPECT_EQ(hex(eng::Camera::main()->backgroundColor), "#8ED1F5");
    auto money = content->get<Consumable>("Money");
    auto diamonds = content->get<Consumable>("Diamonds");
    // Puts a factory on lot 0 so that its absence after the change proves that the lots were
    // cleared.
    LotsContainer::instance()->GetLot(0)->SetFactory(2);
    money->setValue(1e9);
    diamonds->setValue(75);

    pressNextAge();
    t.engine().runFor(1);
    EXPECT_EQ(value("CurrentAgeValue")->Value(), 0) << "not before every factory is complete";

    // Five tokens for the five kinds of the first age, the count at which the button becomes
    // ready.
    value("AgeTokens")->SetValue(5);
    t.frame();
    pressNextAge();
    EXPECT_EQ(money->value(), 0);
    // Outlasts the whole transition of about 4 s, so the reload below does not meet a running
    // fade.
    t.engine().runFor(4.5);
    EXPECT_EQ(value("CurrentAgeValue")->Value(), 1);
    EXPECT_EQ(diamonds->value(), 75);
    EXPECT_EQ(hex(eng::Camera::main()->backgroundColor), "#4B3F8F");
    EXPECT_FALSE(LotsContainer::instance()->GetLot(0)->hasFactory);

    t.scene().requestReload();
    t.frames(2);
    EXPECT_EQ(hex(eng::Camera::main()->backgroundColor), "#4B3F8F");
    ASSERT_NE(FactoriesManager::instance(), nullptr);
    const auto& factories = FactoriesManager::instance()->factories();
    ASSERT_EQ(factories.size(), 5u);
    // Both ages have five kinds, so the size alone could not tell them apart; the first entry can.
    EXPECT_EQ(factories[0], content->get<FactoryData>("Robo Forge"));
    EXPECT_EQ(LotsContainer::instance()->LotCount(), 5);

    // The last age: the button offers a replay and keeps the money until the player takes it.
    value("AgeTokens")->SetValue(5);
    // The change of age took the money, so it is filled again to show whether this press takes
    // any.
    money->setValue(1e9);
    t.frame();
    pressNextAge();
    t.frame();
    ASSERT_NE(ComingSoonPopup::instance(), nullptr);
    Popup* popup = ComingSoonPopup::instance()->popup.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(money->value(), 1e9) << "closing the popup must not have cost the money";
    // Restarting is what costs the money and tokens, while the age stays at 1, the last one.
    ComingSoonPopup::instance()->Restart();
    t.engine().runFor(4.5);
    EXPECT_EQ(money->value(), 0);
    EXPECT_EQ(value("AgeTokens")->Value(), 0);
    EXPECT_EQ(value("CurrentAgeValue")->Value(), 1);
}
