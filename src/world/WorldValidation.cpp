/*
 * Walks the loaded factory templates, catalogues and age lists and records a fault for each broken
 * rule that spans more than one of them. validateWorld drives a single Checker: templates go
 * first, because the floor count they yield is what each catalogue's product counts are compared
 * with. Faults go through the content's shared context, which remembers a current file, so the
 * file has to be set before anything is reported. A broken rule does not end the run, so one load
 * can list several faults.
 */
#include "world/WorldValidation.h"

#include <set>
#include <string>

#include "engine/content/Content.h"
#include "progression/AgesManager.h"
#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/IncrementalStatValues.h"
#include "world/FactoriesManager.h"
#include "world/FactoryData.h"
#include "world/FactoryIncrementalStat.h"
#include "world/FactoryTemplate.h"
#include "world/SelfAccessors.h"

namespace smokestack {

namespace {

// Keeps only a reference to the content, so it must not outlive it; validateWorld makes one on the
// stack for a single run.
class Checker {
public:
    explicit Checker(content::Content& content) : content_(content) {}

    // Looks the asset up by name so that the error carries its file; an asset without a record is
    // reported with an empty file name. An empty path puts the error on the asset itself,
    // otherwise it lands on a spot such as FactoryCatalogue.lotsOffsets[2].
    void fault(const std::string& asset, const std::string& path, const std::string& message) {
        const content::AssetRecord* record = content_.record(asset);
        content_.context().setFile(record ? record->file : "");
        content_.context().error(path.empty() ? asset : asset + "." + path, message);
    }

    void checkCatalogue(const FactoryCatalogue& catalogue) {
        int totalLots = 0;
        for (std::size_t a = 0; a < catalogue.agesFactories.size(); ++a) {
            const FactoryList& age = catalogue.agesFactories[a];
            totalLots += static_cast<int>(age.size());
            if (age.empty())
                fault(catalogue.name, "agesFactories[" + std::to_string(a) + "]",
                      "age " + std::to_string(a) + " lists no factory kind: its lot row is empty");
        }
        // Ages of 3 and 4 lots make 7 lots and need 6 offsets. Both counts are signed, so a
        // catalogue without lots needs -1 and passes, where unsigned arithmetic would wrap to a
        // huge number.
        const int needed = totalLots - 1;
        const int offsets = static_cast<int>(catalogue.lotsOffsets.size());
        if (needed > offsets)
            fault(catalogue.name, "lotsOffsets",
                  "the catalogue holds " + std::to_string(totalLots) +
                      " lots over all ages, which need " + std::to_string(needed) +
                      " floor offsets (one per lot but the last); found " +
                      std::to_string(offsets));
        // Offsets beyond the needed number are accepted, but each one listed must still hold a
        // value.
        for (std::size_t i = 0; i < catalogue.lotsOffsets.size(); ++i)
            if (!catalogue.lotsOffsets[i])
                fault(catalogue.name, "lotsOffsets[" + std::to_string(i) + "]",
                      "a floor offset needs a value");
    }

    void checkAges(const AgesSettings& ages, const FactoryCatalogue& catalogue) {
        // Only a shortage is a fault; listing more ages than the catalogue has is accepted.
        if (ages.ages.size() < catalogue.agesFactories.size())
            fault(ages.name, "ages",
                  "the catalogue " + catalogue.name + " has " +
                      std::to_string(catalogue.agesFactories.size()) +
                      " ages of factories but only " + std::to_string(ages.ages.size()) +
                      " ages are listed");
    }

    // Floors per factory: the floor-count stat's highest level, when it is a constant.
    static int floorsPerFactory(const FactoryTemplate& t) {
        // -1 means that the number of floors is unknown: no stat, no highest level, or one that is
        // not an AbsoluteValue. Callers must treat it as "don't compare".
        if (!t.floorCountStat) return -1;
        auto constant = std::dynamic_pointer_cast<AbsoluteValue>(t.floorCountStat->maxLevel);
        return constant ? static_cast<int>(constant->value) : -1;
    }

    void checkKinds(const FactoryCatalogue& catalogue, int floors) {
        // One kind may be listed in several places; remembering the pointers reports its faults
        // once.
        std::set<const FactoryData*> seen;
        for (const FactoryList& age : catalogue.agesFactories)
            for (const auto& data : age) {
                // insert() gives false in second when the kind was already seen, so this skips
                // both repeats and empty entries.
                if (!data || !seen.insert(data.get()).second) continue;
                const int products = static_cast<int>(data->products.size());
                // Tested before the comparison so that a kind without products is reported even
                // when the floor count is unknown. With 6 floors, a kind with 5 products is a
                // fault; with floors at -1, any number above zero passes.
                if (products == 0)
                    fault(data->name, "products", "a factory kind needs products (one per floor)");
                else if (floors > 0 && products != floors)
                    fault(data->name, "products",
                          "the factory kind has " + std::to_string(products) +
                              " products but a factory has " + std::to_string(floors) +
                              " floors; the collection counts one product per floor");
            }
    }

    void checkTemplate(const FactoryTemplate& t) {
        // A template without this stat passes; only a stat that is there but has no secondary
        // values is a fault.
        if (t.zoningUnlockStat && t.zoningUnlockStat->secondaryValues.empty())
            fault(t.zoningUnlockStat->name, "secondaryValues",
                  "the zoning stat needs a first secondary value: the waiting time in seconds");
        if (t.storageCollectStat && t.storageCollectStat->secondaryValues.empty())
            fault(t.storageCollectStat->name, "secondaryValues",
                  "the collector stat needs a first secondary value: boxes per second");
        if (t.floorStat.is_null()) return;

        // A dry read of the floor definitions, with "this floor" and "this factory" standing for
        // nothing: the shape is checked, not the numbers.
        content::Scope scope;
        // Both names have to be in the scope before the read, so that a definition that refers to
        // $floor or $factory finds something there.
        scope["$floor"] = std::make_shared<FloorSelf>();
        scope["$factory"] = std::make_shared<FactorySelf>();
        content_.context().setFile(fileOf(t.name));
        auto made = content_.readObject(t.floorStat, t.name + ".floorStat", scope);
        auto stat = std::dynamic_pointer_cast<IncrementalStatEmbedded>(made);
        // When the read gives nothing back, no fault is added here; this one is for an object of
        // the wrong type.
        if (made && !stat)
            fault(t.name, "floorStat", "the floor stat must be an inline IncrementalStatEmbedded");
        if (stat && stat->secondaryValues.empty())
            fault(t.name, "floorStat.secondaryValues",
                  "the floor stat needs a first secondary value: the press speed (products per "
                  "second) that both the floor's production and its earnings read");
        if (t.floorSpeed.is_null()) return;
        // The speed is read in the same scope, now with the stat made above, so that a reference
        // to $floorStat means that very object.
        if (stat) scope["$floorStat"] = stat;
        // Set again because fault() may have changed the current file since the first read.
        content_.context().setFile(fileOf(t.name));
        auto speed = content_.readObject(t.floorSpeed, t.name + ".floorSpeed", scope);
        // A speed of another type is not judged. Index 0 without addedLevels passes; index 1, or
        // index 0 with addedLevels, is a fault.
        if (auto secondary = std::dynamic_pointer_cast<IncrementalStatSecondaryValue>(speed))
            if (secondary->secondaryValueIndex != 0 || secondary->addedLevels)
                fault(t.name, "floorSpeed",
                      "the floor speed must be the floor stat's first secondary value at its "
                      "level, which the earnings read; a different one makes online and offline "
                      "income differ");
    }

private:
    std::string fileOf(const std::string& asset) const {
        const content::AssetRecord* record = content_.record(asset);
        return record ? record->file : "";
    }

    content::Content& content_;
};

}  // namespace

void validateWorld(content::Content& content) {
    Checker checker(content);
    auto catalogues = content.all<FactoryCatalogue>();
    auto templates = content.all<FactoryTemplate>();
    auto ages = content.all<AgesSettings>();
    int floors = -1;
    for (const auto& t : templates) {
        checker.checkTemplate(*t);
        // The first template with a known count decides for all catalogues: counts of -1, 6 and 8
        // leave floors at 6. If none is known it stays -1 and the product comparison is skipped.
        if (floors < 0) floors = Checker::floorsPerFactory(*t);
    }
    for (const auto& catalogue : catalogues) {
        checker.checkCatalogue(*catalogue);
        checker.checkKinds(*catalogue, floors);
        // Each age list is held against each catalogue; with no age list loaded the loop does
        // nothing, so that is not a fault.
        for (const auto& a : ages)
            checker.checkAges(*a, *catalogue);
    }
    // Clears the current file so that later errors are not pinned on the last asset checked here.
    content.context().setFile("");
}

}  // namespace smokestack
