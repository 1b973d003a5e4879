/*
 * Hands a factory the template's shared number objects and builds the per-floor and per-factory
 * ones from authored definitions. Each definition is read anew with a scope that ties its names to
 * one floor or factory, so two copies made from the same text look at their own owners. A floor's
 * stat has to be made before its speed, because the speed may refer to that stat.
 */
#include "world/FactoryTemplate.h"

#include "engine/content/Content.h"
#include "economy/Consumable.h"
#include "engine/Log.h"
#include "values/Accessors.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/IncrementalStatValues.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"
#include "world/Factory.h"
#include "world/FactoryAccessors.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/SelfAccessors.h"

namespace smokestack {

namespace {

// Reads a definition with the copy's own parts in scope; faults go to the log.
std::shared_ptr<Authored> readDefinition(content::Content& content, const content::Json& json,
                                         const std::string& path, const content::Scope& scope) {
    // The content object's fault list keeps growing, so the count before the read marks where this
    // read's own faults begin; without it older ones would be logged again.
    const std::size_t before = content.errors().size();
    auto made = content.readObject(json, path, scope);
    const auto& faults = content.errors();
    for (std::size_t i = before; i < faults.size(); ++i)
        eng::log::errorf("Template copy: {0}", faults[i].toString());
    return made;
}

IValuePtr secondaryValueOf(IAccessorPtr<IIncrementalStat*> stat) {
    auto value = std::make_shared<IncrementalStatSecondaryValue>();
    value->incrementalStat = std::move(stat);
    value->secondaryValueIndex = 0;
    return value;
}

}  // namespace

// Only pointers are handed over here: until the factory replaces them with its own copies, a
// change to one of these objects is seen by every holder.
void FactoryTemplate::ApplyTo(Factory& f) const {
    f.floorCountStat = floorCountStat;
    f.storageValue = storageValue;
    f.storageFilling = storageFilling;
    f.storageCollectStat = storageCollectStat;
    f.globalMultiplierStat = globalMultiplierStat;
    f.zoningWaiting = zoningWaiting;
    f.zoningLevelsRequested = zoningLevelsRequested;
    f.speedMultiplier = speedMultiplier;
    f.pricesMultiplier = pricesMultiplier;
    f.costsMultiplier = costsMultiplier;
    f.storageFillingMaxTime = storageFillingMaxTime;
    f.zoningUnlockStat = zoningUnlockStat;
    f.lotPricesMultiplier = lotPricesMultiplier;
    f.lotCostsMultiplier = lotCostsMultiplier;
    f.buildingWaitingMultiplier = buildingWaitingMultiplier;
    f.zoningWaitingMultiplier = zoningWaitingMultiplier;
    f.storageFillingTime = storageFillingTime;
    // Unlike the fields above, which are overwritten even with null, the factory keeps its own
    // money when the template names none.
    if (money) f.money = money;
}

std::shared_ptr<IncrementalStatEmbedded> FactoryTemplate::MakeFloorStat(content::Content& content,
                                                                        Floor& floor) const {
    if (floorStat.is_null()) return nullptr;
    content::Scope scope;
    scope["$floor"] = std::make_shared<FloorSelf>(&floor);
    scope["$factory"] = std::make_shared<FactorySelf>(floor.factory());
    // The cast gives null both for a failed read and for an object of another type, so one check
    // covers the two.
    auto stat = std::dynamic_pointer_cast<IncrementalStatEmbedded>(
        readDefinition(content, floorStat, name + ".floorStat", scope));
    if (!stat) {
        eng::log::errorf("{0}.floorStat is not an IncrementalStatEmbedded: the floor earns nothing",
                         name);
        return nullptr;
    }
    // Gives the floor a stem to extend: Floor::Init appends its lot and floor, so floor 3 of lot 2
    // ends up with FloorStat_Lot2_Floor3.
    if (stat->preferencesKey.empty()) stat->preferencesKey = "FloorStat";
    return stat;
}

IValuePtr FactoryTemplate::MakeFloorSpeed(
    content::Content* content, Floor& floor,
    const std::shared_ptr<IncrementalStatEmbedded>& stat) const {
    // Without a definition or a content reader the speed follows the stat's secondary value 0;
    // without a stat as well there is no speed, and Floor::Update then spawns nothing.
    if (floorSpeed.is_null() || !content) {
        if (!stat) return nullptr;
        return secondaryValueOf(std::make_shared<Accessible<IIncrementalStat>>(stat));
    }
    content::Scope scope;
    scope["$floor"] = std::make_shared<FloorSelf>(&floor);
    scope["$factory"] = std::make_shared<FactorySelf>(floor.factory());
    // Puts the floor's existing stat in scope, so the definition refers to that object and not to
    // a second copy.
    if (stat) scope["$floorStat"] = stat;
    auto speed = std::dynamic_pointer_cast<IValue>(
        readDefinition(*content, floorSpeed, name + ".floorSpeed", scope));
    if (!speed) eng::log::errorf("{0}.floorSpeed is not a value: the floor makes nothing", name);
    return speed;
}

IValuePtr FactoryTemplate::DefaultConveyorSpeed(Factory& factory) {
    // The collector is reached through an accessor on the factory, so no stat has to be passed in
    // here.
    auto collector = std::make_shared<FactoryStorageCollectStat>();
    collector->factory = std::make_shared<FactorySelf>(&factory);
    return secondaryValueOf(collector);
}

IValuePtr FactoryTemplate::MakeConveyorSpeed(content::Content* content, Factory& factory) const {
    if (conveyorSpeed.is_null() || !content) return DefaultConveyorSpeed(factory);
    content::Scope scope;
    scope["$factory"] = std::make_shared<FactorySelf>(&factory);
    auto speed = std::dynamic_pointer_cast<IValue>(
        readDefinition(*content, conveyorSpeed, name + ".conveyorSpeed", scope));
    // A definition that is present but unusable gives null; the default speed stands in only when
    // the definition or the reader is absent.
    if (!speed) eng::log::errorf("{0}.conveyorSpeed is not a value: no boxes", name);
    return speed;
}

}  // namespace smokestack
