/*
 * Builds the lot row from one template, with as many lots as the catalogue has factories, and
 * supplies row-wide figures to GameHooks. OnAwake clears old children, creates the lots and
 * installs the hooks; OnDestroy takes the hooks away again. A lot's place in the list is its
 * index, which GetLot, the lots themselves and the timers hook all rely on. Reset empties the row
 * and builds it again, so pointers to lots must not be kept across it.
 */
#include "world/LotsContainer.h"

#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "values/IncrementalStat.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/Lot.h"

namespace smokestack {

int LotsContainer::lotsCount() const {
    return lotsCountStat ? WholeNumber(lotsCountStat->Value()) : 0;
}

Lot* LotsContainer::GetLot(int index) const {
    if (index < 0 || index >= static_cast<int>(lots.size())) return nullptr;
    return lots[index].get();
}

void LotsContainer::OnAwake() {
    destroyChildren();
    UpdateLots();

    // The hooks look up the instance when called instead of capturing this, so they give an empty
    // result once the container is gone.
    GameHooks::totalStorageValue = [] {
        LotsContainer* container = instance();
        double total = 0;
        if (!container) return total;
        for (const auto& ref : container->lots)
            if (Lot* lot = ref.get(); lot && lot->hasFactory)
                if (Factory* f = lot->factory.get(); f && f->storageValue)
                    total += f->storageValue->Value();
        return total;
    };
    GameHooks::lotTimers = [] {
        std::vector<LotTimers> out;
        LotsContainer* container = instance();
        if (!container) return out;
        // Each lot adds an entry, even without a factory, so that the position in the result
        // equals the lot index.
        for (const auto& ref : container->lots) {
            LotTimers timers;
            Lot* lot = ref.get();
            Factory* f = lot ? lot->factory.get() : nullptr;
            timers.hasFactory = lot && lot->hasFactory && f;
            if (timers.hasFactory) {
                if (f->storageFilling) {
                    timers.storageFillingRemaining = f->storageFilling->duration();
                    timers.storageOfflineMultiplier =
                        valueOr(f->storageFilling->offlineMultiplier, 1);
                }
                if (f->zoningWaiting) timers.zoningWaitingRemaining = f->zoningWaiting->duration();
            }
            out.push_back(timers);
        }
        return out;
    };
}

void LotsContainer::OnDestroy() {
    // Read before the base class handles the destruction, which may clear the instance. Only the
    // registered container removes the hooks; destroying a duplicate must leave them in place.
    const bool wasInstance = instance() == this;
    MonoSingleton::OnDestroy();
    if (wasInstance) {
        GameHooks::totalStorageValue = nullptr;
        GameHooks::lotTimers = nullptr;
    }
}

void LotsContainer::destroyChildren() {
    // Iterates over a local list, since destroying a child changes the object's own children.
    std::vector<eng::GameObject*> children = gameObject().children();
    for (eng::GameObject* child : children)
        eng::scene().destroyImmediate(*child);
}

void LotsContainer::UpdateLots() {
    FactoriesManager* catalogue = FactoriesManager::instance();
    const int wanted = catalogue ? static_cast<int>(catalogue->factories().size()) : 0;
    if (!lotTemplate) {
        if (wanted > 0) eng::log::error("The lot row has no lot template");
        return;
    }
    // Starts at the present size, so existing lots stay and only the missing ones are added: with
    // 3 lots and 5 wanted, indexes 3 and 4 are created.
    for (int index = static_cast<int>(lots.size()); index < wanted; ++index) {
        eng::GameObject& object = eng::scene().instantiate(*lotTemplate, &gameObject());
        object.transform().setLocalPosition({index * SPACE_BETWEEN_LOTS, 0, 0});
        Lot* lot = object.getComponent<Lot>();
        if (!lot) {
            eng::log::errorf("The lot template {0} has no lot", lotTemplate->name);
            eng::scene().destroyImmediate(object);
            // Stops altogether, as the same template would fail for the remaining indexes too.
            return;
        }
        // Added before Init, so GetLot(index) already finds the lot during that call.
        lots.push_back(eng::Ref<Lot>(lot));
        lot->Init(index);
    }
}

void LotsContainer::Reset() {
    // The lots must clear their stored factory indexes while they are still listed; the new ones
    // created below read the same keys.
    for (const auto& ref : lots)
        if (Lot* lot = ref.get()) lot->Reset();
    if (lotsCountStat) lotsCountStat->Reset();
    // UpdateLots counts from the list's size, so without this it would create nothing.
    lots.clear();
    destroyChildren();
    UpdateLots();
}

}  // namespace smokestack
