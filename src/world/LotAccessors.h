#pragma once

#include "values/IIncrementalStat.h"
#include "world/AccessorBases.h"

namespace smokestack {

// The lots-count stat of the lot row (null without one).
class LotsCount : public IAccessor<IIncrementalStat*> {
public:
    IIncrementalStat* Value() const override;
};

// Floor count of the factory on lot `lotIndex`, 0 when none is built there.
class LotFloorCount : public OwnEventValue {
public:
    int lotIndex = 0;
    double Value() const override;
};

// The greatest floor count over all lots (0 without lots).
class MaxFloorCount : public OwnEventValue {
public:
    double Value() const override;
};

}  // namespace smokestack
