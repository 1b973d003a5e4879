/*
 * Binds the two self accessors and the incremental stat to their targets through handles that do
 * not own them.
 */
#include "world/SelfAccessors.h"

#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"

namespace smokestack {

FloorSelf::FloorSelf(Floor* target) : floor(target) {}
FactorySelf::FactorySelf(Factory* target) : factory(target) {}

void FactoryIncrementalStat::SetFactory(Factory* f) {
    factory = eng::Ref<Factory>(f);
}

}  // namespace smokestack
