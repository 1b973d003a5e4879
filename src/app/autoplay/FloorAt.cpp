/*
 * Resolves the factory on each read, so the floor follows the accessor's current factory.
 */
#include "app/autoplay/FloorAt.h"

#include "world/Factory.h"

namespace smokestack {

Floor* FactoryFloorAt::Value() const {
    Factory* f = factory ? factory->Value() : nullptr;
    return f ? f->GetFloor(index) : nullptr;
}

}  // namespace smokestack
