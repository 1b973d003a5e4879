/*
 * Tells the content registry how to build missions, their settings, the claim effect and the
 * related values from authored content. Each mission registration pairs a type name with a reader.
 * The readers share readMission for the common fields, and readDynamic adds the ranges and the
 * rounder for missions that draw their target. readSettings then judges the pool as a whole: ids
 * must be distinct, and missions must outnumber slots.
 */
#include "progression/MissionKinds.h"

#include <memory>
#include <set>
#include <string>

#include "core/MinMax.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/Consumable.h"
#include "economy/FormatKinds.h"
#include "progression/ClaimMission.h"
#include "progression/MissionAccessors.h"
#include "progression/MissionEarnResource.h"
#include "progression/MissionSellFactory.h"
#include "progression/MissionSpendResource.h"
#include "progression/MissionValueReach.h"
#include "progression/MissionsManager.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

void readMission(MissionData& m, ObjectReader& r) {
    m.Id = r.requiredText("id");
    // Reports an id that is present but blank; a missing one is left to requiredText. Restore
    // finds the pool entry of a saved mission by this id.
    if (r.has("id") && m.Id.empty()) r.fieldError("id", "a mission's id is not empty");
    m.Name = r.text("name");
    m.Description = r.text("description");
    m.iconPath = r.text("icon");
    m.rewardResource = r.requiredObject<Resource>("rewardResource");
    m.targetFormat = readNumberFormat(r, "targetFormat", NumberFormat::Amount);
}

// A range: [min, max] (two numbers) or a MinMax object.
std::shared_ptr<MinMax> readRange(ObjectReader& r, const char* field) {
    const Json* j = r.json().contains(field) ? &r.json()[field] : nullptr;
    // An array is the short form: [30, 90] becomes a MinMax built from 30 and 90, while [30] alone
    // is reported and yields null. Anything else, a missing field included, goes to
    // requiredObject.
    if (j && j->is_array()) {
        r.raw(field);
        if (j->size() == 2 && (*j)[0].is_number() && (*j)[1].is_number())
            return std::make_shared<MinMax>((*j)[0].get<double>(), (*j)[1].get<double>());
        r.fieldError(field, "expected [min, max] (two numbers) or a MinMax");
        return nullptr;
    }
    return r.requiredObject<MinMax>(field);
}

void readDynamic(MissionDynamicTarget& m, ObjectReader& r) {
    readMission(m, r);
    m.targetTimeMinMax = readRange(r, "targetTimeMinMax");
    m.rewardAmountMinMax = readRange(r, "rewardAmountMinMax");
    m.targetRounder = r.number("targetRounder", 1);
    // The target is divided by the rounder, so 0 cannot be used. Start also replaces such a value
    // with 1, which covers a rounder set in other ways.
    if (m.targetRounder <= 0) r.fieldError("targetRounder", "a rounder is above 0");
}

void readSettings(MissionsSettings& s, ObjectReader& r) {
    s.simultaneousMissions = r.integer("simultaneousMissions", 3);
    if (s.simultaneousMissions < 1)
        r.fieldError("simultaneousMissions", "at least one mission slot");
    s.missions = r.objects<MissionData>("missions");
    std::set<std::string> ids;
    // Counts the usable missions: with 3 slots, a count of 3 is reported as too few and 4 passes.
    int count = 0;
    for (const auto& m : s.missions) {
        // Null entries do not help to fill the pool, so the count can be smaller than the list.
        if (!m) continue;
        ++count;
        // insert returns false in second for an id already seen. Blank ids are left out because
        // readMission reports them itself; two of them would otherwise show up as duplicates as
        // well.
        if (!m->Id.empty() && !ids.insert(m->Id).second)
            r.fieldError("missions", "two missions have the id \"" + m->Id + "\"");
    }
    // A claimed mission leaves its slot before the next is drawn, so a pool of exactly as many
    // missions as slots would still refill; more keep the draw random.
    if (count <= s.simultaneousMissions)
        r.fieldError("missions", "the pool needs more missions than the " +
                                     std::to_string(s.simultaneousMissions) + " slots");
}

}  // namespace

// The names of the four mission classes equal their TypeName() results. Keep the two in step,
// since TypeName tags the saved record.
void registerMissionKinds(content::ContentRegistry& registry) {
    registry.add<MissionsSettings>("MissionsSettings", &readSettings);
    registry.add<MissionEarnResource>("MissionEarnResource",
                                      [](MissionEarnResource& m, ObjectReader& r) {
                                          readDynamic(m, r);
                                          m.resource = r.requiredObject<Resource>("resource");
                                      });
    registry.add<MissionSpendResource>("MissionSpendResource",
                                       [](MissionSpendResource& m, ObjectReader& r) {
                                           readDynamic(m, r);
                                           m.resource = r.requiredObject<Consumable>("resource");
                                       });
    registry.add<MissionValueReach>("MissionValueReach", [](MissionValueReach& m, ObjectReader& r) {
        readDynamic(m, r);
        m.value = r.requiredObject<IValue>("value");
        m.updateContinually = r.boolean("updateContinually", false);
        m.targetAdditive = r.boolean("targetAdditive", false);
        // Matters only together with targetAdditive; on its own it changes nothing.
        m.targetDisplayAdditive = r.boolean("targetDisplayAdditive", false);
        m.targetAbsoluteMax = r.object<IValue>("targetAbsoluteMax");
        m.currentValueMin = r.object<IValue>("currentValueMin");
    });
    registry.add<MissionSellFactory>("MissionSellFactory",
                                     [](MissionSellFactory& m, ObjectReader& r) {
                                         // Uses readMission rather than readDynamic: nothing is
                                         // drawn for this kind, so the authored target and reward
                                         // hold until a saved record replaces them.
                                         readMission(m, r);
                                         m.target = r.number("target", 1);
                                         m.rewardAmount = r.number("rewardAmount", 0);
                                     });
    registry.add<ClaimMission>("ClaimMission", [](ClaimMission& e, ObjectReader& r) {
        e.index = r.integer("index", 0);
        if (e.index < 0) r.fieldError("index", "a slot is 0 or more");
    });
    registry.add<ClaimableMissionsCount>("ClaimableMissionsCount");
    registry.add<FloorsBuiltTotal>("FloorsBuiltTotal", [](FloorsBuiltTotal& v, ObjectReader& r) {
        v.floorsPerFactory = r.requiredObject<IValue>("floorsPerFactory");
    });
    registry.add<FloorsBuiltMax>("FloorsBuiltMax", [](FloorsBuiltMax& v, ObjectReader& r) {
        v.floorsPerFactory = r.requiredObject<IValue>("floorsPerFactory");
    });
    registry.add<UnlockedCEOsCount>("UnlockedCEOsCount");
    registry.add<AvailableCEOsCount>("AvailableCEOsCount");
}

}  // namespace smokestack
