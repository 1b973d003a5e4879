/*
 * Reads the lot row afresh at each call, so a build or sale shows at the next read, and both floor
 * counts go through one helper.
 */
#include "world/LotAccessors.h"

#include <algorithm>

#include "values/IncrementalStat.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

namespace smokestack {

namespace {
int floorCountOf(const Lot* lot) {
    // A lot keeps its Factory object after a sale, so hasFactory decides whether its floors count.
    if (!lot || !lot->hasFactory) return 0;
    const Factory* f = lot->factory.get();
    return f ? f->floorCount() : 0;
}
}  // namespace

IIncrementalStat* LotsCount::Value() const {
    LotsContainer* container = LotsContainer::instance();
    return container ? container->lotsCountStat.get() : nullptr;
}

double LotFloorCount::Value() const {
    LotsContainer* container = LotsContainer::instance();
    return container ? floorCountOf(container->GetLot(lotIndex)) : 0;
}

double MaxFloorCount::Value() const {
    LotsContainer* container = LotsContainer::instance();
    if (!container) return 0;
    int best = 0;
    // Lots with 3 floors, no factory and 5 floors give 5.
    for (const auto& ref : container->lots)
        best = std::max(best, floorCountOf(ref.get()));
    return best;
}

}  // namespace smokestack
