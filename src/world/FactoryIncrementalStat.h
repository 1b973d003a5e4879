#pragma once

#include "engine/Object.h"
#include "values/IncrementalStat.h"

namespace smokestack {

class Factory;

// A levelled stat that knows the factory whose per-lot copy it is, so that its own formulas can
// read that factory (through FactoryIncrementalStatFactory). The factory sets it when it makes
// its copies.
class FactoryIncrementalStat : public IncrementalStat {
public:
    FactoryIncrementalStat() = default;
    FactoryIncrementalStat(const FactoryIncrementalStat& other)
        : IncrementalStat(other), factory(other.factory) {}

    eng::Ref<Factory> factory;
    void SetFactory(Factory* f);
};

}  // namespace smokestack
