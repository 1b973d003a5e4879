/*
 * Tries a stat's formulas on the levels and bands it can reach, so that mistakes show up while
 * content loads. Each public overload queues a callback on the content context, and the callback
 * works out the initial level and milestone count in the way its stat form stores them. Both then
 * share one routine that picks the inputs and reports under the stat's path.
 */
#include "values/StatLevelsCheck.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/content/Content.h"
#include "engine/Format.h"
#include "values/ContentNumber.h"
#include "values/FormulaInputsCheck.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"

namespace smokestack {

namespace {

void checkLevels(content::ContentContext& context, const IncrementalStatCore& stat,
                 const std::string& path, int initialLevel, int thresholdCount) {
    const int past = IncrementalStatCore::SAFETY_MAX_LEVELS;
    // Compares before adding, because initialLevel + past would overflow int for an initial level
    // near INT_MAX.
    int highest = initialLevel > INT_MAX - past ? INT_MAX : initialLevel + past;
    // A highest level the content does not fix leaves the default range above in force.
    if (std::optional<double> max = contentNumber(stat.maxLevel)) {
        if (*max < 0) {
            context.error(path + ".maxLevel",
                          "the highest level must be 0 or more; found " + eng::toText(*max));
            return;
        }
        highest = WholeNumber(*max);
    }
    // The upper end never falls below the initial level: with initial level 5 and highest level 3,
    // level 5 is still checked.
    const auto levels = wholeNumbersToCheck(initialLevel, std::max(initialLevel, highest));
    checkFormulaAtInputs(context, *stat.costFunction, path + ".costFunction", levels, "level");
    checkFormulaAtInputs(context, *stat.mainValueFunction, path + ".mainValueFunction", levels,
                         "level");
    // Thresholds split the levels into one more band than their count: 3 thresholds give bands 0
    // to 3.
    const auto bands = wholeNumbersToCheck(0, thresholdCount);
    for (std::size_t i = 0; i < stat.secondaryValues.size(); ++i) {
        const auto& secondary = stat.secondaryValues[i];
        if (!secondary.valueFunction) continue;
        checkFormulaAtInputs(context, *secondary.valueFunction,
                             path + ".secondaryValues[" + std::to_string(i) + "].valueFunction",
                             secondary.useThresholdLevel ? bands : levels,
                             secondary.useThresholdLevel ? "band" : "level");
    }
}

}  // namespace

void checkStatLevelsLater(const IncrementalStat& stat, content::ObjectReader& reader) {
    content::ContentContext& context = reader.context();
    // The path is copied, but the stat and the context are held by reference, so both must stay
    // alive and in place until the callback runs.
    context.afterReading([&context, &stat, path = reader.path()] {
        // An initial level that the content does not fix is taken as 1.
        const int initial = WholeNumber(contentNumber(stat.initialLevel).value_or(1));
        checkLevels(context, stat, path, initial, static_cast<int>(stat.thresholds.size()));
    });
}

void checkStatLevelsLater(const IncrementalStatEmbedded& stat, content::ObjectReader& reader) {
    content::ContentContext& context = reader.context();
    context.afterReading([&context, &stat, path = reader.path()] {
        checkLevels(context, stat, path, stat.initialLevel,
                    static_cast<int>(stat.thresholds.size()));
    });
}

}  // namespace smokestack
