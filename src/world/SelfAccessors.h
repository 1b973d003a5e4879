#pragma once

#include "engine/Object.h"
#include "values/IValue.h"

namespace smokestack {

class Factory;
class Floor;

// "This floor" and "this factory" for the formulas of a template copy.
//
// The floor definitions of the factory template (FactoryTemplate: the floor stat, the floor
// speed, the conveyor speed) are read again for every floor and factory made, with names in
// scope that stand for the copy's own scene components:
//   "@$floor"     a FloorSelf holding the floor being made (floor definitions)
//   "@$factory"   a FactorySelf holding the factory of that floor (or the conveyor's factory)
//   "@$floorStat" the floor stat just read for that floor (the floor speed only)
// Any accessor field that takes a floor or a factory accepts them, e.g.
//   {"type": "FloorOverallGrindRate", "floor": "@$floor"}
// Components are scene objects, not shared assets: the accessor holds a weak handle, so it
// reads null once its object is destroyed.
//
// The number assets a factory copies per lot are assets as well (read once as authored), so
// they cannot name "@$factory"; a factory-aware stat reaches its factory through itself:
//   {"type": "FactoryIncrementalStatFactory", "stat": "@FloorCount"}
// (inside FloorCount's own curves; the per-lot copy's reference points at the copy).
class FloorSelf : public IAccessor<Floor*> {
public:
    FloorSelf() = default;
    explicit FloorSelf(Floor* target);
    eng::Ref<Floor> floor;
    Floor* Value() const override { return floor.get(); }
};

class FactorySelf : public IAccessor<Factory*> {
public:
    FactorySelf() = default;
    explicit FactorySelf(Factory* target);
    eng::Ref<Factory> factory;
    Factory* Value() const override { return factory.get(); }
};

}  // namespace smokestack
