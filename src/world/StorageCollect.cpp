/*
 * Moves money from the factory's storage to its currency by way of boxes. Update waits until a box
 * is due and calls Spawn, which takes the amount out of the storage and puts it on the box. The
 * box calls Collect later, so in between the money is held by the box alone.
 */
#include "world/StorageCollect.h"

#include <algorithm>

#include "economy/Consumable.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "values/SettableValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/FactoryTemplate.h"
#include "world/StorageBox.h"
#include "world/WorkerSpeeder.h"

namespace smokestack {

void StorageCollect::Awake() {
    if (!factory) factory = eng::Ref<Factory>(gameObject().getComponentInParent<Factory>(true));
}

Consumable* StorageCollect::currencyResource() const {
    if (currency) return currency.get();
    Factory* f = factory.get();
    return f ? f->moneyResource() : nullptr;
}

float StorageCollect::speedMultiplier() const {
    const WorkerSpeeder* speeder = workerSpeeder.get();
    return speeder ? speeder->currentSpeedMultiplier : 1.0f;
}

void StorageCollect::Update() {
    // The speed is made on the first update that has a factory, and tried again every frame while
    // none results.
    if (!currentSpeed) {
        Factory* f = factory.get();
        if (!f) return;
        currentSpeed = f->templateData ? f->templateData->MakeConveyorSpeed(f->content, *f)
                                       : FactoryTemplate::DefaultConveyorSpeed(*f);
        if (!currentSpeed) return;
    }
    const double speed = currentSpeed->Value();
    // Guards the division below against zero, and also turns away negative and NaN speeds.
    if (!(speed > 0)) return;
    // At 2 boxes per second, a box made at time 10 is followed by one just after 10.5. The lowest
    // possible starting value makes the first box due at once.
    if (eng::time().timeAsDouble() > lastSpawn + 1.0 / speed) Spawn();
}

void StorageCollect::Spawn() {
    Factory* f = factory.get();
    eng::GameObject* at = spawner.get();
    // Leaving here keeps lastSpawn unchanged, so the next frame tries again.
    if (!boxTemplate || !at || !f) return;
    eng::GameObject& object = eng::scene().instantiate(*boxTemplate, at);
    double amount = 0;
    // A box never takes more than is stored: with a limit of 50 and 30 in the storage it carries
    // 30. If either value is missing, it carries nothing.
    if (f->storageCollectStat && f->storageValue)
        amount = std::min(f->storageCollectStat->Value(), f->storageValue->Value());
    if (StorageBox* box = object.getComponent<StorageBox>()) {
        box->storageCollect = eng::Ref<StorageCollect>(this);
        box->factory = eng::Ref<Factory>(f);
        box->SetPrice(amount);
    } else {
        eng::log::errorf("The box template {0} has no box", boxTemplate->name);
        // No box carries the money, so the storage must not be charged for it below.
        amount = 0;
    }
    if (amount != 0 && f->storageValue)
        f->storageValue->SetValue(f->storageValue->Value() - amount);
    lastSpawn = eng::time().timeAsDouble();
}

void StorageCollect::Collect(double amount) {
    if (Consumable* c = currencyResource()) c->Increment(amount, true);
}

}  // namespace smokestack
