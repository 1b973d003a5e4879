/*
 * Copies a stat's data and resets its level.
 */
#include "values/IncrementalStat.h"

namespace smokestack {

IncrementalStat::IncrementalStat(const IncrementalStat& other)
    : Variable(other),
      IncrementalStatOperations(other),
      initialLevel(other.initialLevel),
      thresholds(other.thresholds) {}

void IncrementalStat::Reset() {
    // Deleted first, so handlers raised by the variable's reset already read the initial level.
    forgetLevel();
    Variable::Reset();
}

}  // namespace smokestack
