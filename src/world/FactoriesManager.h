#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "core/MonoSingleton.h"
#include "values/IValue.h"

namespace smokestack {

class CSVValueList;
class FactoryData;

// How a floor's overall number maps to the number its formulas use.
enum class GrindRateMode : int {
    Linear = 0,  // the number itself
    Loop = 1,    // later blocks of floors reuse the numbers of an earlier block
    List = 2,    // a row of a table column
};

using FactoryList = std::vector<std::shared_ptr<FactoryData>>;

// The authored catalogue: the factory kinds of every age, the floor offsets of the lots and
// the grind-rate set-up.
class FactoryCatalogue : public Asset {
public:
    std::vector<FactoryList> agesFactories;
    std::vector<IValuePtr> lotsOffsets;
    GrindRateMode grindRateMode = GrindRateMode::Linear;
    std::shared_ptr<CSVValueList> floorGrindRates;
};

// The factory catalogue of every age, the floor offsets that number floors across lots and
// ages, and the grind rate of a floor.
class FactoriesManager : public MonoSingleton<FactoriesManager> {
public:
    std::vector<FactoryList> agesFactories;
    std::vector<IValuePtr> lotsOffsets;
    GrindRateMode grindRateMode = GrindRateMode::Linear;
    std::shared_ptr<CSVValueList> floorGrindRates;
    // Set when a floor is bought; the next gem fly-out then uses the single-gem kind.
    bool buyingNewFloor = false;

    void Apply(const FactoryCatalogue& catalogue);

    bool isLoop() const { return grindRateMode == GrindRateMode::Loop; }
    bool isList() const { return grindRateMode == GrindRateMode::List; }
    // The remote-configuration fields of the loop mode.
    static int loopStart();
    static int loopSize();
    static float loopIncrement();

    // The catalogue of the current age (empty when the age number is outside the catalogues).
    const FactoryList& factories() const;
    // Sum of the highest floor counts reached by the current age's kinds.
    int currentCollectionCount() const;
    // Sum of the product counts of the current age's kinds.
    int totalCollectionCount() const;
    // Number of factories in the catalogues of every age before the current one.
    int pastAgesFactoriesCount() const;

    // The number a floor's formulas use for the floor with this overall index.
    double GetGrindRate(double floorOverallIndex);
    // Floors counted before the lot with this overall index: the sum of the first `index`
    // offsets (0 for index <= 0; missing entries count as 0).
    double GetLotFloorOffset(int index) const;

private:
    int currentAgeNumber() const;

    std::map<double, double> cachedLoopValues;
    int cachedLoopStart = -1;
    int cachedLoopSize = -1;
    float cachedLoopIncrement = -1;
};

}  // namespace smokestack
