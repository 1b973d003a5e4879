/*
 * Checks what the lots show on a first start and how loading copes with stored numbers that are
 * out of range. The bad values go into the prefs before start(), because the lots and factories
 * read them while starting. The results are then compared in three places: the live objects, the
 * log and the prefs themselves.
 */
#include "WorldFixture.h"

#include <climits>

#include "economy/Consumable.h"
#include "engine/PrefsStore.h"
#include "engine/render/Camera.h"
#include "support/TestEngine.h"
#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryData.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

// False for a null reference as well as for an inactive object.
bool visible(const eng::Ref<eng::GameObject>& o) {
    return o && o->activeSelf();
}

}  // namespace

TEST_F(WorldTest, StartsWithLotZeroOwnedAndNothingBuilt) {
    start();
    ASSERT_EQ(lots().LotCount(), 3);
    EXPECT_TRUE(visible(lot(0).buildBtn));
    EXPECT_FALSE(visible(lot(0).buyBtn));
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(visible(lot(i).buyBtn)) << i;
        EXPECT_FALSE(visible(lot(i).buildBtn)) << i;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(factory(i).gameObject().activeSelf()) << i;
    // Lots stand 6 units apart, so lot 2 is at 2 * 6 = 12.
    EXPECT_FLOAT_EQ(lot(2).transform().localPosition().x, 12.0f);
}

TEST_F(WorldTest, StoredCountsAndIndicesOutsideTheirRangeAreBroughtIntoItOnRead) {
    // A damaged or hand-edited store: a million floors on lot 0's Mill, more lots than there
    // are, a factory kind past the catalogue on lot 1, more floors reached than a kind has
    // products.
    eng::prefs().setInt("LotFactoryIndex_0", 0);
    eng::prefs().setInt("FloorCount_0_Level", 1000000);
    eng::prefs().setInt("LotsCount_Level", 1000);
    eng::prefs().setInt("LotFactoryIndex_1", 99);
    eng::prefs().setInt("MaxFloorCountForFactory_Forge", INT_MAX);
    // Capturing has to begin before start(), which is when the errors are logged.
    testing_support::LogCapture log;
    start();
    ASSERT_EQ(factory(0).floorCountStat->LevelKey(), "FloorCount_0_Level");
    EXPECT_EQ(factory(0).floors.size(), 10u);
    EXPECT_EQ(lots().lotsCountStat->Level(), 3);
    EXPECT_EQ(lot(1).FactoryIndex(), -1);
    EXPECT_FALSE(lot(1).hasFactory);
    // Lot 0's kind counts its 10 floors, and the INT_MAX stored for Forge is cut to 10.
    EXPECT_EQ(FactoriesManager::instance()->currentCollectionCount(), 10 + 10);
    // Five entries were stored, but index 0 for lot 0 is valid, which leaves four to report.
    EXPECT_EQ(log.errors().size(), 4u) << "each entry said once";
    EXPECT_TRUE(log.contains("Stored LotFactoryIndex_1 is 99, outside -1..2; using -1"));
    EXPECT_EQ(eng::prefs().getInt("FloorCount_0_Level"), 1000000) << "the entries stay as they are";

    // Stored multipliers cannot build more floors than the stat's highest level either.
    factory(0).floorCountStat->SetMultiplier("damaged", 1e6);
    // The multiplied count runs into the millions, so the limit has to hold after multiplying, not
    // just for the stored level.
    factory(0).UpdateFloorCount();
    EXPECT_EQ(factory(0).floors.size(), 10u);
}
