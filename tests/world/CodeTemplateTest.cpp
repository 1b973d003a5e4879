/*
 * Builds a small world wholly in code, without content files, to check how a factory copies number
 * assets that were made by hand. The test loads a scene whose lot prefab runs buildLot, which in
 * turn names buildFloor as the floor prefab; asset() supplies the named stats and values. Once a
 * frame has created the lots, a factory is placed on lot 1, its building wait is run out and a
 * second floor is added. The copies must then carry lot and floor suffixes in their save keys.
 */
#include <gtest/gtest.h>

#include "core/IdleManager.h"
#include "economy/Currency.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/DataManager.h"
#include "progression/AgesManager.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryData.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/Product.h"

using namespace smokestack;

namespace {

// Uses one string as both name and preferences key. PreferencesKeyField() may return null for a
// type that has no key, and then only the name is set.
template <class T>
std::shared_ptr<T> asset(const std::string& key) {
    auto a = std::make_shared<T>();
    a->name = key;
    if (std::string* field = a->PreferencesKeyField()) *field = key;
    return a;
}

// A floor that brings its own stat (worth its level, 3 products per second).
void buildFloor(eng::GameObject& o) {
    auto& floor = o.addComponent<Floor>();
    floor.spawnPos = eng::Ref<eng::GameObject>(&o.scene().createObject("Spawn", &o));
    floor.collectPos = eng::Ref<eng::GameObject>(&o.scene().createObject("Collect", &o));
    floor.collectPos->transform().setLocalPosition({-1, 0, 0});
    auto stat = std::make_shared<IncrementalStatEmbedded>();
    // Only the base of the save key: the floor's copy appends its lot and floor, giving
    // CodeFloor_Lot1_Floor1.
    stat->preferencesKey = "CodeFloor";
    // The first secondary value is the press speed; the constant formula makes it 3 at any level.
    IncrementalStatCore::SecondaryValue speed;
    speed.valueFunction->formula = "3";
    stat->secondaryValues.push_back(speed);
    floor.floorStat = stat;
}

// A lot whose factory's number assets are made in code: the factory copies them plainly.
void buildLot(eng::GameObject& o) {
    auto& lot = o.addComponent<Lot>();
    eng::GameObject& factoryObject = o.scene().createObject("Factory", &o);
    auto& f = factoryObject.addComponent<Factory>();
    f.floorTemplate = eng::makePrefab("Floor", &buildFloor);
    f.floorsContainer =
        eng::Ref<eng::GameObject>(&factoryObject.scene().createObject("Floors", &factoryObject));
    f.floorCountStat = asset<FactoryIncrementalStat>("Floors");
    f.floorCountStat->maxLevel = std::make_shared<AbsoluteValue>(4);
    f.storageValue = asset<SettableValue>("Storage");
    f.storageFilling = asset<TemporaryValue>("Filling");
    f.storageFillingMaxTime = std::make_shared<AbsoluteValue>(60);
    f.storageCollectStat = asset<FactoryIncrementalStat>("Collector");
    f.zoningUnlockStat = asset<IncrementalStat>("Zoning");
    f.zoningWaiting = asset<TemporaryValue>("Waiting");
    f.zoningLevelsRequested = asset<SettableValue>("Permits");
    // The test reaches the factory through this reference, so it has to point to the component on
    // the child object made above.
    lot.factory = eng::Ref<Factory>(&f);
}

}  // namespace

TEST(CodeTemplates, PlainCopiesAndFloorStatsGetTheirLotAndFloorKeys) {
    DataManager::ResetStatics();
    testing_support::TestEngine t;
    auto money = asset<Currency>("Money");
    auto kind = asset<FactoryData>("Shed");
    kind->products = {Product::MakeTemplate({"Crate", ""})};
    auto lotsCount = asset<IncrementalStat>("LotsCount");
    // Starting at level 2 gives two lots without buying one.
    lotsCount->initialLevel = std::make_shared<AbsoluteValue>(2);
    Factory* second = nullptr;
    t.engine().loadScene([&](eng::Scene& s) {
        s.createObject("IdleManager").addComponent<IdleManager>();
        auto& catalogue = s.createObject("Catalogue").addComponent<FactoriesManager>();
        // One age with two entries of the same kind, so there is one catalogue entry for each lot.
        // Lot 0 starts at offset 0, which leaves a single offset, 10, for lot 1.
        catalogue.agesFactories = {{kind, kind}};
        catalogue.lotsOffsets = {std::make_shared<AbsoluteValue>(10)};
        s.createObject("Ages").addComponent<AgesManager>();
        auto& lots = s.createObject("Lots").addComponent<LotsContainer>();
        lots.lotsCountStat = lotsCount;
        lots.lotTemplate = eng::makePrefab("Lot", &buildLot);
    });
    // The lots are made from the prefab while the engine runs, so LotCount() is checked only after
    // a frame.
    t.frame();
    LotsContainer& lots = *LotsContainer::instance();
    ASSERT_EQ(lots.LotCount(), 2);
    // Lot 1 rather than lot 0, so that a suffix taken from the wrong lot would show in the keys.
    Lot& lot = *lots.GetLot(1);
    // The template sets no currency, so the factory gets one before it is built.
    lot.factory->money = money;
    lot.SetFactory(1);
    second = lot.factory.get();
    EXPECT_EQ(second->floorCountStat->preferencesKey, "Floors_1");
    EXPECT_EQ(second->storageCollectStat->factory.get(), second);
    second->zoningWaiting->setDuration(0.01);
    t.frames(3);
    // Raising the count stat is what makes the floor; the three frames before it let the shortened
    // building wait end.
    second->floorCountStat->SetLevel(2);
    ASSERT_EQ(second->floors.size(), 2u);
    EXPECT_EQ(second->GetFloor(1)->floorStat->preferencesKey, "CodeFloor_Lot1_Floor1");
    // Two floors at level 1, each worth 1 at 3 products a second.
    EXPECT_DOUBLE_EQ(second->CalculateEarnings(false, false), 2 * 3);
    EXPECT_EQ(eng::prefs().getInt("Floors_1_Level", 0), 2);
    EXPECT_FALSE(eng::prefs().hasKey("Floors_0_Level"));
    DataManager::ResetStatics();
}
