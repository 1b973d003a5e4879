/*
 * Answers questions about the factory catalogue of the current age and maps floor numbers to the
 * numbers their formulas use. Apply() copies the authored catalogue into this object, and the
 * queries read those copies, so it has to run first for them to give more than empty answers. The
 * age comes from AgesManager at each call, and the loop settings come from DataManager, with
 * computed loop rates cached until a setting changes.
 */
#include "world/FactoriesManager.h"

#include <cmath>
#include <cstdint>

#include "persistence/CSVValueList.h"
#include "persistence/DataManager.h"
#include "progression/AgesManager.h"
#include "values/IncrementalStatCore.h"
#include "world/FactoryData.h"

namespace smokestack {

void FactoriesManager::Apply(const FactoryCatalogue& catalogue) {
    agesFactories = catalogue.agesFactories;
    lotsOffsets = catalogue.lotsOffsets;
    grindRateMode = catalogue.grindRateMode;
    floorGrindRates = catalogue.floorGrindRates;
}

int FactoriesManager::loopStart() {
    return DataManager::abData.grindLoopStart;
}
int FactoriesManager::loopSize() {
    return DataManager::abData.grindLoopSize;
}
float FactoriesManager::loopIncrement() {
    return DataManager::abData.grindLoopIncrement;
}

int FactoriesManager::currentAgeNumber() const {
    AgesManager* ages = AgesManager::instance();
    return ages ? ages->CurrentAgeNumber() : 0;
}

const FactoryList& FactoriesManager::factories() const {
    // A lasting empty list, so that the returned reference stays valid for an age outside the
    // catalogue.
    static const FactoryList none;
    const int age = currentAgeNumber();
    if (age < 0 || age >= static_cast<int>(agesFactories.size())) return none;
    return agesFactories[age];
}

int FactoriesManager::currentCollectionCount() const {
    int count = 0;
    for (const auto& data : factories())
        if (data) count += data->maxFloorCount();
    return count;
}

int FactoriesManager::totalCollectionCount() const {
    int count = 0;
    for (const auto& data : factories())
        if (data) count += static_cast<int>(data->products.size());
    return count;
}

int FactoriesManager::pastAgesFactoriesCount() const {
    // An age number beyond the catalogue counts the factories of every listed age; a negative one
    // counts none.
    const int age = std::min(currentAgeNumber(), static_cast<int>(agesFactories.size()));
    int count = 0;
    for (int a = 0; a < age; ++a)
        count += static_cast<int>(agesFactories[a].size());
    return count;
}

// In loop mode with start 10, size 5 and increment 0.5, floors below 10 keep their number and 10
// to 14 become 5 to 9. Floor 17 lies in the next block: k = (17 - 10) / 5 = 1, so the rate is 17 -
// 5 - 5 + 0.5 = 7.5.
double FactoriesManager::GetGrindRate(double f) {
    if (grindRateMode == GrindRateMode::List) {
        if (!floorGrindRates) return f;
        return floorGrindRates->GetValue(WholeNumber(f));
    }
    if (grindRateMode != GrindRateMode::Loop) return f;

    const int start = loopStart();
    const int size = loopSize();
    const float increment = loopIncrement();
    // Cached rates belong to one set of loop settings and are dropped when one of the three
    // changes.
    if (start != cachedLoopStart || size != cachedLoopSize || increment != cachedLoopIncrement) {
        cachedLoopValues.clear();
        cachedLoopStart = start;
        cachedLoopSize = size;
        cachedLoopIncrement = increment;
    }
    if (auto it = cachedLoopValues.find(f); it != cachedLoopValues.end()) return it->second;
    const int b = WholeNumber(f);
    double result = f;
    if (b >= start) {
        // In 64 bits: the record's numbers may be anything an int holds.
        const std::int64_t k = size == 0 ? 0 : (std::int64_t{b} - start) / size;
        // A size of 0 leaves k at 0, which avoids the division and gives the floor's own number.
        const float rate = static_cast<float>(std::int64_t{b} - size - k * size) +
                           increment * static_cast<float>(k);
        result = rate;
    }
    cachedLoopValues[f] = result;
    return result;
}

// With offsets 10, 10 and 20, index 2 gives 20; an index past the end gives the sum of the whole
// list, 40.
double FactoriesManager::GetLotFloorOffset(int index) const {
    if (index <= 0) return 0;
    double sum = 0;
    for (int i = 0; i < index && i < static_cast<int>(lotsOffsets.size()); ++i)
        sum += valueOr(lotsOffsets[i], 0);
    return sum;
}

}  // namespace smokestack
