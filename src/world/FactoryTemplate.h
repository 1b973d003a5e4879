#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/content/ObjectReader.h"
#include "values/IValue.h"

namespace smokestack {

namespace content {
class Content;
}

class Consumable;
class Factory;
class FactoryIncrementalStat;
class Floor;
class IncrementalStat;
class IncrementalStatEmbedded;
class SettableValue;
class TemporaryValue;
class Variable;

// The authored part of the factory template: the number assets every factory refers to (the
// factory makes per-lot copies of some of them), and the definitions read again for each floor
// and each factory (with "@$floor", "@$floorStat" and "@$factory" in scope, see SelfAccessors.h).
class FactoryTemplate : public Asset {
public:
    // Copied per lot.
    std::shared_ptr<FactoryIncrementalStat> floorCountStat;
    std::shared_ptr<SettableValue> storageValue;
    std::shared_ptr<TemporaryValue> storageFilling;
    std::shared_ptr<FactoryIncrementalStat> storageCollectStat;
    std::shared_ptr<IncrementalStat> globalMultiplierStat;
    std::shared_ptr<TemporaryValue> zoningWaiting;
    std::shared_ptr<SettableValue> zoningLevelsRequested;
    std::shared_ptr<Variable> speedMultiplier;
    std::shared_ptr<Variable> pricesMultiplier;
    std::shared_ptr<Variable> costsMultiplier;
    // Shared by every factory.
    IValuePtr storageFillingMaxTime;
    std::shared_ptr<IncrementalStat> zoningUnlockStat;
    IValuePtr lotPricesMultiplier;
    IValuePtr lotCostsMultiplier;
    std::shared_ptr<Variable> buildingWaitingMultiplier;
    std::shared_ptr<Variable> zoningWaitingMultiplier;
    IValuePtr storageFillingTime;
    std::shared_ptr<Consumable> money;

    // Definitions read per copy (kept as written; null when absent).
    content::Json floorStat;      // an IncrementalStatEmbedded: value = product price,
                                  // secondary value 0 = press speed
    content::Json floorSpeed;     // products per second; absent: the stat's secondary value 0
    content::Json conveyorSpeed;  // boxes per second; absent: the collector's secondary value 0

    // Copies the references into a factory (its template fields).
    void ApplyTo(Factory& factory) const;

    // A fresh floor stat for `floor` read from `floorStat`, or null (faults are logged).
    std::shared_ptr<IncrementalStatEmbedded> MakeFloorStat(content::Content& content,
                                                           Floor& floor) const;
    // The floor speed for `floor` and its stat.
    IValuePtr MakeFloorSpeed(content::Content* content, Floor& floor,
                             const std::shared_ptr<IncrementalStatEmbedded>& stat) const;
    // The conveyor speed of a factory; by default the collector stat's secondary value 0.
    static IValuePtr DefaultConveyorSpeed(Factory& factory);
    IValuePtr MakeConveyorSpeed(content::Content* content, Factory& factory) const;
};

}  // namespace smokestack
