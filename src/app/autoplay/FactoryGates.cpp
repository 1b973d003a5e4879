/*
 * Answers from a factory's floor count, permits and waits whether a floor or a permit can be
 * bought now. Both gates resolve the factory through builtFactory and share the two predicates on
 * it, so at most one of them is ready at a time.
 */
#include "app/autoplay/FactoryGates.h"

#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Lot.h"

namespace smokestack {

Factory* builtFactory(const IAccessorPtr<Factory*>& context) {
    Factory* f = context ? context->Value() : nullptr;
    if (!f) return nullptr;
    Lot* lot = f->lot();
    return lot && lot->hasFactory ? f : nullptr;
}

bool factoryWaiting(const Factory& factory) {
    return factory.zoningWaiting && factory.zoningWaiting->Value() > 0;
}

bool factoryNeedsPermit(const Factory& factory) {
    const int floors = factory.floorCount();
    const double permits =
        factory.zoningLevelsRequested ? factory.zoningLevelsRequested->Value() : 0;
    // In fives, 10 floors with 1 permit give 1 < 2, so a permit is needed; 11 floors need none.
    return floors % Factory::ZONING_FLOOR_COUNT == 0 &&
           permits < floors / Factory::ZONING_FLOOR_COUNT;
}

bool FactoryFloorPurchasable::IsReady() {
    Factory* f = builtFactory(factory);
    return f && f->floorCountStat && !f->IsComplete() && !factoryWaiting(*f) &&
           !factoryNeedsPermit(*f);
}

bool FactoryPermitNeeded::IsReady() {
    Factory* f = builtFactory(factory);
    return f && !f->IsComplete() && !factoryWaiting(*f) && factoryNeedsPermit(*f);
}

}  // namespace smokestack
