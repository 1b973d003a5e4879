/*
 * Walks through a skill tree of two rungs, checking labels, prices, locking and what a purchase
 * pays out. SetUp builds the reward data and a rung prefab, hands both to a SkillTreePopup and
 * shows it. The tests then act through the effect on each option's button, as a click would, with
 * IsReady, IsUsed and Apply. Diamonds are both the currency and one of the rewards, so a purchase
 * can raise the balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/Consumable.h"
#include "economy/views/ResourcesViewManager.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/SkillTree.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"
#include "values/Variable.h"

using namespace smokestack;
using testing_support::TestEngine;

namespace {

class SkillTreeTest : public ::testing::Test {
protected:
    TestEngine t;
    std::shared_ptr<Consumable> diamonds = std::make_shared<Consumable>();
    std::shared_ptr<Variable> speed = std::make_shared<Variable>();
    SkillTreePopup* tree = nullptr;
    eng::GameObject* rungs = nullptr;

    // Rung 0: speed x3 or 500 diamonds, for 10; rung 1: speed again, alone, for 20.
    void SetUp() override {
        diamonds->name = diamonds->key = "Diamonds";
        speed->name = speed->preferencesKey = "Speed";
        auto& views = t.scene().createObject("Views").addComponent<ResourcesViewManager>();
        // This sprite tag appears in the reward text "+<sprite=7>500"; the price label uses a
        // diamond tag of its own.
        views.settings[diamonds] = {"Diamonds", eng::Color{0, 1, 1, 1}, "<sprite=7>"};

        // Both boosts act on the same speed but carry different keys, "A" and "B", so they count
        // as separate boosts.
        auto boost = [&](const std::string& key) {
            auto b = std::make_shared<SkillTreeRewardBoost>();
            b->name = "Speed";
            b->value = speed;
            b->multiplier = 3;
            b->key = key;
            return b;
        };
        auto gems = std::make_shared<SkillTreeRewardResource>();
        gems->resource = diamonds;
        gems->amount = std::make_shared<AbsoluteValue>(500);
        auto data = std::make_shared<SkillTreeData>();
        // An entry is a price followed by its options, and each option is a list of rewards. Rung
        // 1 has a single option, which makes the tree hide the second button and the separator.
        data->entries = {{std::make_shared<AbsoluteValue>(10), {{{boost("A")}}, {{gems}}}},
                         {std::make_shared<AbsoluteValue>(20), {{{boost("B")}}}}};

        tree = &t.scene().createObject("Tree").addComponent<SkillTreePopup>();
        rungs = &eng::RectTransform::create(t.scene(), "Rungs", &tree->gameObject()).gameObject();
        tree->data = data;
        tree->currency = diamonds;
        tree->entriesContainer = eng::Ref<eng::GameObject>(rungs);
        tree->entryTemplate = eng::makePrefab("Rung", [](eng::GameObject& o) {
            auto& rung = o.addComponent<SkillTreeEntry>();
            // Builds a button with its label as a child named "Text", the path that text() looks
            // up later. The button's effect is left unset here; it is there once the tree has been
            // shown.
            auto option = [&o](const char* name) {
                auto& b = eng::RectTransform::create(o.scene(), name, &o).gameObject();
                b.addComponent<EffectApplyButtonView>();
                auto& label = eng::RectTransform::create(o.scene(), "Text", &b)
                                  .gameObject()
                                  .addComponent<eng::Label>();
                auto& opt = b.addComponent<SkillTreeOption>();
                opt.rewardLbl = eng::Ref<eng::Label>(&label);
                return eng::Ref<SkillTreeOption>(&opt);
            };
            rung.option1 = option("Option1");
            rung.option2 = option("Option2");
            rung.separator = eng::Ref<eng::GameObject>(
                &eng::RectTransform::create(o.scene(), "Or", &o).gameObject());
            rung.priceLbl = eng::Ref<eng::Label>(&eng::RectTransform::create(o.scene(), "Price", &o)
                                                      .gameObject()
                                                      .addComponent<eng::Label>());
        });
        // Last, because the rungs are made from the data, currency and template set above.
        tree->Show();
    }

    IEffect& option(int rung, int which) {
        eng::GameObject* o = rungs->child(rung)->find(which == 1 ? "Option1" : "Option2");
        // Returns the live effect of the button, so each call reflects the current balance and
        // level.
        return *o->getComponent<EffectApplyButtonView>()->effect;
    }
    std::string text(int rung, const char* path) {
        return rungs->child(rung)->find(path)->getComponent<eng::Label>()->text;
    }
};

}  // namespace

TEST_F(SkillTreeTest, RungsAreBoughtInOrderWithOneOptionEach) {
    ASSERT_EQ(rungs->childCount(), 2);
    EXPECT_EQ(text(0, "Option1/Text"), "Speed x3");
    EXPECT_EQ(text(0, "Option2/Text"), "+<sprite=7>500");
    EXPECT_EQ(text(0, "Price"), "<sprite=\"diamond\" index=0> 10");
    EXPECT_FALSE(rungs->child(1)->find("Option2")->activeSelf()) << "one option: no second";
    EXPECT_FALSE(rungs->child(1)->find("Or")->activeSelf());

    // Short of diamonds: nothing is ready and nothing is paid.
    diamonds->setValue(5);
    EXPECT_FALSE(option(0, 1).IsReady());
    // 100 covers both prices, 10 and 20, so only the order of the rungs can keep rung 1 locked
    // below.
    diamonds->setValue(100);
    EXPECT_TRUE(option(0, 2).IsReady());
    EXPECT_FALSE(option(1, 1).IsReady()) << "locked until rung 0 is bought";

    option(0, 2).Apply();
    EXPECT_EQ(tree->CurrentLevel(), 1);
    // The price is taken and the reward added, which gives 590; that also covers the 20 for the
    // next rung.
    EXPECT_EQ(diamonds->value(), 100 - 10 + 500);
    EXPECT_TRUE(option(0, 1).IsUsed()) << "buying one option uses the other";
    EXPECT_TRUE(option(1, 1).IsReady());

    option(1, 1).Apply();
    // Rung 0 was spent on diamonds, so boost "A" was not applied and only "B" counts: 3, not 9.
    EXPECT_DOUBLE_EQ(speed->Value(), 3);
    // Apply is called directly, without asking IsReady. A boost that stacked would turn 3 into 9.
    option(1, 1).Apply();  // applied again, the same key is set again
    EXPECT_DOUBLE_EQ(speed->Value(), 3) << "a keyed boost never stacks";
}
