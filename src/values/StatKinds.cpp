/*
 * Turns content entries into levelled stats and into the values that read a stat's level, value,
 * cost or milestones. Registration stores a reader function under each kind name; the function
 * later fills a new object field by field from its ObjectReader. Both stat forms share the readers
 * for their common fields and differ in how they hold the initial level and the milestones. Bad
 * fields are reported through the reader or its context and reading goes on, so one pass can
 * report several mistakes. Checks of the formulas are queued at the end of each stat, because they
 * need other assets.
 */
#include "values/StatKinds.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "values/AdapterReading.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/IncrementalStatValues.h"
#include "values/MappingKinds.h"
#include "values/StatLevelsCheck.h"
#include "values/ValueKinds.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// Returns a usable step even for bad content: 0 or -5 is reported and replaced by 1, while a
// missing field gives 1 with no error.
int readCostRounder(ObjectReader& r) {
    const int rounder = r.integer("costRounder", 1);
    if (rounder >= 1) return rounder;
    r.fieldError("costRounder",
                 "prices are rounded to multiples of this step, which must be at least 1; found " +
                     std::to_string(rounder));
    return 1;
}

// "secondaryValues": [{"name": "Speed", "useThresholdLevel": true, "valueFunction": "value*2"}]
std::vector<IncrementalStatCore::SecondaryValue> readSecondaryValues(ObjectReader& r) {
    std::vector<IncrementalStatCore::SecondaryValue> out;
    const Json* j = r.raw("secondaryValues");
    // A missing or null list means the stat has no secondary values and is not an error.
    if (!j || j->is_null()) return out;
    if (!j->is_array()) {
        r.fieldError("secondaryValues",
                     "expected a list of {name, useThresholdLevel, valueFunction}");
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        // The path counts positions in the content list, which can differ from positions in the
        // result. If entry 0 is not an object it is skipped, and entry 1 lands at out[0], yet
        // messages about it still say secondaryValues[1].
        const std::string path = r.path() + ".secondaryValues[" + std::to_string(i) + "]";
        if (!(*j)[i].is_object()) {
            r.context().error(path, "expected an object {name, useThresholdLevel, valueFunction}");
            continue;
        }
        // Each entry gets a reader of its own with the indexed path, so the field readers below
        // work on the entry and not on the stat around it.
        ObjectReader entry(r.context(), (*j)[i], path);
        IncrementalStatCore::SecondaryValue secondary;
        secondary.name = entry.text("name");
        secondary.useThresholdLevel = entry.boolean("useThresholdLevel", false);
        secondary.valueFunction = readMappingFunction(entry, "valueFunction");
        entry.finish();
        out.push_back(std::move(secondary));
    }
    return out;
}

// Fills the part both stat forms inherit from IncrementalStatCore. The milestones are left to the
// caller because one form holds whole numbers and the other holds value objects.
void readStatFields(IncrementalStatCore& stat, ObjectReader& r) {
    stat.maxLevel = r.object<IValue>("maxLevel");
    stat.costRounder = readCostRounder(r);
    stat.costFunction = readMappingFunction(r, "costFunction");
    stat.mainValueFunction = readMappingFunction(r, "mainValueFunction");
    stat.secondaryValues = readSecondaryValues(r);
}

// Milestones are levels in rising order; a list out of order would make the bands wrong.
std::vector<int> readThresholdLevels(ObjectReader& r) {
    std::vector<int> thresholds = r.integers("thresholds");
    for (std::size_t i = 1; i < thresholds.size(); ++i) {
        // Equal neighbours pass; only a drop is reported, and only the first one. For 5, 10, 8, 7
        // the message is "8 follows 10" at index 2, and the 7 is not mentioned. The list is
        // returned unchanged either way.
        if (thresholds[i] < thresholds[i - 1]) {
            r.context().error(r.path() + ".thresholds[" + std::to_string(i) + "]",
                              "milestone levels must be in rising order; " +
                                  std::to_string(thresholds[i]) + " follows " +
                                  std::to_string(thresholds[i - 1]));
            break;
        }
    }
    return thresholds;
}

// Reads the list twice: as objects, and as raw JSON to learn why a pointer is null. Only a null
// written in the content is reported here; a pointer that is null for another reason gets no
// message from this check. The two lists are matched by index.
std::vector<IValuePtr> readThresholdValues(ObjectReader& r) {
    std::vector<IValuePtr> thresholds = r.objects<IValue>("thresholds");
    const Json* j = r.raw("thresholds");
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (!thresholds[i] && j && (*j)[i].is_null())
            r.context().error(r.path() + ".thresholds[" + std::to_string(i) + "]",
                              "a milestone needs a value");
    return thresholds;
}

// Reads the stat reference shared by the values below. Kinds with no other field register this
// template directly as their reader; the others call it first and then read their own fields.
template <class Accessor>
void readStatAccessor(Accessor& value, ObjectReader& r) {
    value.incrementalStat = readAccessor<IIncrementalStat>(r, "incrementalStat", true);
}

}  // namespace

void registerStatKinds(content::ContentRegistry& registry) {
    registry.add<IncrementalStat>("IncrementalStat", [](IncrementalStat& s, ObjectReader& r) {
        readScriptableValueFields(s, r);
        readVariableFields(s.core, r);
        // Assigned only when the content yields an object, so otherwise the stat keeps the
        // initialLevel it was constructed with.
        if (auto initial = r.object<IValue>("initialLevel")) s.initialLevel = initial;
        readStatFields(s, r);
        s.thresholds = readThresholdLevels(r);
        checkStatLevelsLater(s, r);
    });
    registry.add<IncrementalStatEmbedded>("IncrementalStatEmbedded",
                                          [](IncrementalStatEmbedded& s, ObjectReader& r) {
                                              readEmbeddedValueFields(s, r);
                                              readVariableFields(s.core, r);
                                              // The embedded form stores the initial level as a
                                              // plain integer, where the asset form above takes a
                                              // value object that can come from elsewhere.
                                              s.initialLevel = r.integer("initialLevel", 1);
                                              readStatFields(s, r);
                                              // These milestones are value objects and not fixed
                                              // integers, so no rising order is checked for them
                                              // here.
                                              s.thresholds = readThresholdValues(r);
                                              checkStatLevelsLater(s, r);
                                          });

    registry.add<IncrementalStatLevel>("IncrementalStatLevel",
                                       &readStatAccessor<IncrementalStatLevel>);
    registry.add<IncrementalStatValue>("IncrementalStatValue",
                                       [](IncrementalStatValue& v, ObjectReader& r) {
                                           readStatAccessor(v, r);
                                           v.addedLevels = r.object<IValue>("addedLevels");
                                       });
    registry.add<IncrementalStatSecondaryValue>(
        "IncrementalStatSecondaryValue", [](IncrementalStatSecondaryValue& v, ObjectReader& r) {
            readStatAccessor(v, r);
            v.secondaryValueIndex = r.integer("secondaryValueIndex", 0);
            // Only the lower bound is checked. The list belongs to the stat behind the accessor,
            // so an index past its end is not noticed here.
            if (v.secondaryValueIndex < 0)
                r.fieldError("secondaryValueIndex", "a position in the list starts at 0; found " +
                                                        std::to_string(v.secondaryValueIndex));
            v.addedLevels = r.object<IValue>("addedLevels");
        });
    registry.add<IncrementalStatCost>(
        "IncrementalStatCost", [](IncrementalStatCost& v, ObjectReader& r) {
            readStatAccessor(v, r);
            v.useUpgradeModeManager = r.boolean("useUpgradeModeManager", false);
            v.currency = r.object<Authored>("currency");
            v.level = r.object<IValue>("level");
            v.amount = r.object<IValue>("amount");
        });
    registry.add<IncrementalStatRatioToNextThreshold>(
        "IncrementalStatRatioToNextThreshold",
        &readStatAccessor<IncrementalStatRatioToNextThreshold>);
    registry.add<IncrementalStatThreshold>("IncrementalStatThreshold",
                                           &readStatAccessor<IncrementalStatThreshold>);
}

}  // namespace smokestack
