#pragma once

#include <limits>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace smokestack {

class Consumable;
class Factory;
class WorkerSpeeder;

// The conveyor of the automatic collection: takes a box of money out of the storage every
// 1 / currentSpeed seconds; each box credits its money when it drops off the conveyor end.
class StorageCollect : public eng::Component {
public:
    eng::PrefabPtr boxTemplate;
    eng::Ref<eng::GameObject> spawner;     // boxes appear here, as its children
    eng::Ref<eng::GameObject> collectPos;  // a box passing right of it drops off
    std::shared_ptr<Consumable> currency;  // absent: the factory's money
    IValuePtr currentSpeed;                // boxes per second
    eng::Ref<WorkerSpeeder> workerSpeeder;
    eng::Ref<Factory> factory;
    double lastSpawn = std::numeric_limits<double>::lowest();  // game time of the last box

    void Spawn();
    void Collect(double amount);
    float speedMultiplier() const;
    Consumable* currencyResource() const;

    void Awake() override;
    void Update() override;
};

}  // namespace smokestack
