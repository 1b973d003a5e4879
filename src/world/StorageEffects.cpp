/*
 * Lets effects collect storages and buy zoning. The single-factory effects resolve their target
 * anew on each call, so a missing accessor or a destroyed factory makes them do nothing and read
 * as not ready.
 */
#include "world/StorageEffects.h"

#include "core/SoundCues.h"
#include "economy/Consumable.h"
#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

namespace smokestack {

void FactoryCollectStorage::Apply() {
    if (Factory* f = factory ? factory->Value() : nullptr) {
        f->CollectStorage(valueOr(multiplier, 1));
        playSound(sound_cues::COLLECT);
    }
}

bool FactoryCollectStorage::IsReady() {
    Factory* f = factory ? factory->Value() : nullptr;
    return f && f->storageValue && f->storageValue->Value() > 0;
}

void CollectAllStorages::Apply() {
    LotsContainer* container = LotsContainer::instance();
    if (!container) return;
    // Read once before the loop, so every factory gets the same factor even if collecting changes
    // the value behind it.
    const double m = valueOr(multiplier, 1);
    // One sound for the whole round, not one per factory.
    playSound(sound_cues::COLLECT);
    for (const auto& ref : container->lots)
        if (Lot* lot = ref.get(); lot && lot->hasFactory)
            if (Factory* f = lot->factory.get()) f->CollectStorage(m);
}

void FactoryBuyZoning::Apply() {
    if (Factory* f = factory ? factory->Value() : nullptr) f->BuyZoning();
}

bool FactoryBuyZoning::IsReady() {
    Factory* f = factory ? factory->Value() : nullptr;
    Consumable* money = f ? f->moneyResource() : nullptr;
    // Without a zoning stat there is no price to compare, so the effect is not ready.
    return money && f->zoningUnlockStat && money->HasEnough(f->zoningUnlockStat->Cost());
}

}  // namespace smokestack
