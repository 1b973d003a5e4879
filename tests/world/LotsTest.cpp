#include "WorldFixture.h"

#include "economy/Consumable.h"
#include "engine/PrefsStore.h"
#include "engine/render/Camera.h"
#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

using namespace smokestack;
using world_testing::WorldTest;

namespace {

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
    EXPECT_FLOAT_EQ(lot(2).transform().localPosition().x, 12.0f);
}
