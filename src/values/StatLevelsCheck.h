#pragma once

#include <string>

namespace smokestack {

namespace content {
class ObjectReader;
}
class IncrementalStat;
class IncrementalStatEmbedded;

// Checks of a stat just read that wait until every asset is read (its highest level may come
// from another asset): the highest level must not be below 0, and the cost, value and
// secondary formulas must give numbers at every level from the initial level to the highest
// (the first SAFETY_MAX_LEVELS levels past the initial one when the highest is not fixed by
// the content), secondary values of bands at every band. See checkFormulaAtInputs.
void checkStatLevelsLater(const IncrementalStat& stat, content::ObjectReader& reader);
void checkStatLevelsLater(const IncrementalStatEmbedded& stat, content::ObjectReader& reader);

}  // namespace smokestack
