/*
 * Shows the collection album for a small set of factories and checks which products are lit and
 * what the counter says. The fixture builds the row and item prefabs by hand, and the test wires
 * them into a CollectionPopup and calls Show. The popup then creates a row for each factory of
 * each age, with one item per product, lit up to the best count stored in the preferences. The
 * counter covers only the current age.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/CollectionCount.h"
#include "progression/CollectionPopup.h"
#include "support/TestEngine.h"
#include "world/FactoriesManager.h"
#include "world/FactoryData.h"

using namespace smokestack;
using testing_support::TestEngine;

namespace {

// A factory kind with `products` products, never built unless `best` is stored.
std::shared_ptr<FactoryData> kind(const std::string& name, int products, int best) {
    // Products and sprites grow together, so an index fits both lists. The best count is stored
    // under the factory's name, so names must differ between kinds, and the engine must already
    // exist because this writes to the preferences.
    auto d = std::make_shared<FactoryData>();
    d->name = name;
    for (int i = 0; i < products; ++i) {
        d->products.push_back(eng::makePrefab(name + std::to_string(i), [](eng::GameObject&) {}));
        d->productSprites.push_back("");
    }
    // With a best of 0 no entry is written at all, which is how a factory that was never built
    // looks.
    if (best > 0)
        eng::prefs().setInt(std::string(FactoryData::MAX_FLOOR_COUNT_KEY) + "_" + name, best);
    return d;
}

class CollectionTest : public ::testing::Test {
protected:
    // Declared first because the members below use its scene while they are being built; it is
    // also destroyed last.
    TestEngine t;
    FactoriesManager& factories =
        t.scene().createObject("Factories").addComponent<FactoriesManager>();
    // The body runs for each instance, so each item creates its own children and refers to those,
    // not to objects shared through the prefab.
    eng::PrefabPtr item = eng::makePrefab("Item", [](eng::GameObject& o) {
        auto& icon = eng::RectTransform::create(o.scene(), "Icon", &o).gameObject();
        auto& fill = eng::RectTransform::create(o.scene(), "Fill", &o).gameObject();
        auto& c = o.addComponent<CollectionItem>();
        c.iconImg = eng::Ref<eng::Image>(&icon.addComponent<eng::Image>());
        c.iconFillImg = eng::Ref<eng::Image>(&fill.addComponent<eng::Image>());
        // Alpha 1 is what lit() looks for to tell an unlocked item from a dark one.
        c.unlockedBGColor = {1, 1, 1, 1};
    });
    eng::PrefabPtr row = eng::makePrefab("Row", [this](eng::GameObject& o) {
        auto& logo = eng::RectTransform::create(o.scene(), "Logo", &o).gameObject();
        auto& items = eng::RectTransform::create(o.scene(), "Items", &o).gameObject();
        auto& r = o.addComponent<CollectionFactory>();
        r.logoImg = eng::Ref<eng::Image>(&logo.addComponent<eng::Image>());
        r.itemsContainer = eng::Ref<eng::GameObject>(&items);
        // Read through the captured fixture when a row is created, so the fixture has to outlive
        // the prefab's use.
        r.itemTemplate = item;
    });

    // The items of a row, as "1" (lit) or "0" (dark), with their fills.
    static std::string lit(eng::GameObject& rowObject) {
        std::string out;
        for (eng::GameObject* i : rowObject.find("Items")->children()) {
            const auto* c = i->getComponent<CollectionItem>();
            // Characters follow the order of the children, so the text shows which items are lit
            // as well as how many.
            out += c->iconImg->color.a == 1 ? '1' : '0';
            EXPECT_EQ(c->iconFillImg->fillAmount, 0) << "no factory in the world: empty fills";
        }
        return out;
    }
};

}  // namespace

TEST_F(CollectionTest, RowsLightWhatWasReachedAndTheCounterCountsTheCurrentAge) {
    // The outer list is ages: Mill and Forge belong to the first, Lab to the second. Only Mill and
    // Lab have a stored best count.
    factories.agesFactories = {{kind("Mill", 12, 5), kind("Forge", 12, 0)}, {kind("Lab", 4, 2)}};
    auto& album = t.scene().createObject("Album").addComponent<CollectionPopup>();
    auto& rows = eng::RectTransform::create(t.scene(), "Rows", &album.gameObject()).gameObject();
    auto& total = eng::RectTransform::create(t.scene(), "Total", &album.gameObject())
                      .gameObject()
                      .addComponent<eng::Label>();
    // The containers, template and label must be in place before Show, which fills them.
    album.itemsContainer = eng::Ref<eng::GameObject>(&rows);
    album.itemTemplate = row;
    album.currentTotal = eng::Ref<eng::Label>(&total);
    album.Show();
    album.Show();  // built again, not added to
    // Two factories and one make 3 rows; a second Show that only added would leave 6.
    ASSERT_EQ(rows.childCount(), 3) << "every factory of every age";
    EXPECT_EQ(lit(*rows.child(0)), "111110000000");
    EXPECT_EQ(lit(*rows.child(1)), "000000000000") << "never built";
    EXPECT_EQ(lit(*rows.child(2)), "1100");
    const auto* never = rows.child(1)->getComponent<CollectionFactory>();
    EXPECT_EQ(never->logoImg->color, never->lockedColor);
    EXPECT_EQ(rows.child(0)->getComponent<CollectionFactory>()->logoImg->color,
              CollectionFactory::UNLOCKED_COLOR);
    // Mill gives 5 of 12 and Forge 0 of 12, so 5 of 24; Lab's 2 of 4 would have made it 7/28.
    EXPECT_EQ(total.text, "5/24") << "the first age only";
    // The same count read as a value, without the popup, must agree with the label.
    EXPECT_EQ(CurrentCollectionCount().Value(), 5);
}
