/*
 * Tells the content registry how to build the automatic player's assets from JSON.
 * registerAutoPlayKinds ties each type name to a class and, where the class has fields to fill, to
 * a function that reads them through an ObjectReader; nested data such as thresholds is read by
 * the helpers above it. A bad value is reported to the reader and reading goes on with a default,
 * the parsed value or a skipped entry, so one pass can report several faults. The fields hold what
 * was read even after a report, so an object alone doesn't show that its input was valid.
 */
#include "app/autoplay/AutoPlayKinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/ActionInterval.h"
#include "app/autoplay/AgeGates.h"
#include "app/autoplay/AutoPlayStrategy.h"
#include "app/autoplay/CEOActions.h"
#include "app/autoplay/FactoryGates.h"
#include "app/autoplay/FloorActions.h"
#include "app/autoplay/FloorAt.h"
#include "app/autoplay/LotActions.h"
#include "app/autoplay/PressScreenButton.h"
#include "app/autoplay/ProgressionActions.h"
#include "app/autoplay/RewardActions.h"
#include "app/autoplay/SessionPattern.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/Resource.h"
#include "effects/IEffect.h"
#include "progression/CEO.h"
#include "progression/CEOAccessors.h"
#include "values/AdapterReading.h"
#include "world/Factory.h"
#include "world/Floor.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;
using Thresholds = IdleAutoPlayer::Thresholds;

namespace {

// Takes the mode by name or by its integer code; a missing or null field means Current. Anything
// else, such as "earned" in lower case or the code 2, is reported and read as Current.
Thresholds::ValueMode readValueMode(ObjectReader& r) {
    const Json* j = r.raw("valueMode");
    if (!j || j->is_null()) return Thresholds::ValueMode::Current;
    if (j->is_string()) {
        const std::string mode = j->get<std::string>();
        if (mode == "Current") return Thresholds::ValueMode::Current;
        if (mode == "Earned") return Thresholds::ValueMode::Earned;
    } else if (j->is_number_integer()) {
        const std::int64_t code = j->get<std::int64_t>();
        // Checked before the cast, which would otherwise produce an enum value that matches no
        // mode.
        if (code == 0 || code == 1) return static_cast<Thresholds::ValueMode>(code);
    }
    r.fieldError("valueMode", "expected \"Current\" (0) or \"Earned\" (1)");
    return Thresholds::ValueMode::Current;
}

// "targets": [40, 2.2e13] and/or "decades": [1, 13] (10^1 ... 10^13), merged in ascending order.
std::vector<double> readTargets(ObjectReader& r) {
    // For example, targets [40, 100] with decades [1, 3] collect 40, 100, 10, 100, 1000 and come
    // out as 10, 40, 100, 1000.
    std::vector<double> targets = r.numbers("targets");
    if (r.has("decades")) {
        const std::vector<int> range = r.integers("decades");
        // The size is tested first, because the later tests index both entries. Limits of -300 and
        // 300 keep each power of ten finite and above zero in a double. A bad range adds nothing,
        // but the listed targets are kept.
        if (range.size() != 2 || range[0] > range[1] || range[0] < -300 || range[1] > 300)
            r.fieldError("decades", "expected [first, last] powers of ten, first <= last");
        else
            for (int p = range[0]; p <= range[1]; ++p)
                targets.push_back(std::pow(10.0, p));
    }
    // unique removes only neighbouring duplicates, so the sort has to come first. Equality is
    // exact: two targets that differ by a rounding error both stay.
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    if (targets.empty()) r.error("a threshold needs \"targets\" or \"decades\"");
    return targets;
}

// "resourceThresholds": [{"resource": "@Money", "valueMode": "Earned", "decades": [1, 13]}]
std::vector<Thresholds> readThresholds(ObjectReader& r) {
    std::vector<Thresholds> out;
    const Json* j = r.raw("resourceThresholds");
    if (!j || j->is_null()) return out;
    if (!j->is_array()) {
        r.fieldError("resourceThresholds", "expected a list of {resource, valueMode, targets}");
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        // The index goes into the path so that a fault names its entry, for example ending in
        // .resourceThresholds[2].
        const std::string path = r.path() + ".resourceThresholds[" + std::to_string(i) + "]";
        if (!(*j)[i].is_object()) {
            r.context().error(path, "a threshold is an object {resource, valueMode, targets}");
            continue;
        }
        // Each entry gets a reader of its own, so the field names looked up inside it are those of
        // the entry and not of the strategy.
        ObjectReader fields(r.context(), (*j)[i], path);
        Thresholds t;
        t.resource = fields.requiredObject<Resource>("resource");
        t.valueMode = readValueMode(fields);
        t.targets = readTargets(fields);
        fields.finish();
        // An entry without a resource or without targets is dropped and the rest are kept, so the
        // returned list holds neither null resources nor empty target lists.
        if (t.resource && !t.targets.empty()) out.push_back(std::move(t));
    }
    return out;
}

// {"type": "ForCEO", "ceo": "@Rex", "effect": "CEOLevelUpEffect"}: the named effect asset read
// again with ThisCEO standing for the CEO.
void readForCEO(ForCEO& e, ObjectReader& r) {
    // Every early return leaves the effect unset. The effect's name is read before the CEO is
    // tested, so faults in both fields can be reported together.
    auto ceo = r.nameOnly<CEO>("ceo", true);
    e.effectName = r.requiredText("effect");
    if (!ceo || e.effectName.empty()) return;
    e.ceoName = ceo->name;
    auto& assets = r.context().assets();
    auto record = assets.find(e.effectName);
    if (record == assets.end()) {
        r.fieldError("effect", "no asset named '" + e.effectName + "'");
        return;
    }
    // The scope must be in place while the definition is read, since that is when ThisCEO is
    // looked up. Reading the definition again, instead of sharing the finished asset, lets one
    // effect serve several CEOs: a ForCEO for each builds its own copy bound to its own CEO.
    content::Scope scope;
    scope["ThisCEO"] = std::make_shared<CEOByAsset>(ceo);
    r.context().scopes().push_back(std::move(scope));
    // The predicate restricts the value to effects, and the outer cast turns the result into the
    // field's type, giving null if it isn't one.
    e.effect = std::dynamic_pointer_cast<IEffect>(
        r.context().readValue(record->second.definition, r.path() + ".effect", typeid(IEffect),
                              [](const std::shared_ptr<Authored>& a) {
                                  return std::dynamic_pointer_cast<IEffect>(a) != nullptr;
                              }));
    // Balances the push above; a scope left behind would let assets read later resolve ThisCEO to
    // this CEO.
    r.context().scopes().pop_back();
}

// A missing section means Boosts. An unknown name is reported and also falls back to Boosts.
ShopSection readShopSection(ObjectReader& r) {
    const std::string section = r.text("section", "Boosts");
    if (section == "Warps") return ShopSection::Warps;
    if (section != "Boosts") r.fieldError("section", "expected \"Boosts\" or \"Warps\"");
    return ShopSection::Boosts;
}

// Split from registerAutoPlayKinds, which calls it last; the same registry receives both groups.
void registerRewardActions(content::ContentRegistry& registry) {
    // The age defaults to 1.5 when the field is absent.
    registry.add<TapCrate>("TapCrate",
                           [](TapCrate& e, ObjectReader& r) { e.minAge = r.real("minAge", 1.5f); });
    registry.add<CollectCrate>("CollectCrate", [](CollectCrate& e, ObjectReader& r) {
        e.doubled = r.boolean("doubled", false);
    });
    // The index defaults to 0, the first offer. A negative one is reported here, while an upper
    // limit isn't checked at this point.
    registry.add<BuyShopOffer>("BuyShopOffer", [](BuyShopOffer& e, ObjectReader& r) {
        e.section = readShopSection(r);
        e.index = r.integer("index", 0);
        if (e.index < 0) r.fieldError("index", "an offer index is 0 or more");
    });
    registry.add<SpinTheWheel>("SpinTheWheel");
    registry.add<CollectFreeGift>("CollectFreeGift");
    registry.add<PacingLabel>(
        "PacingLabel", [](PacingLabel& e, ObjectReader& r) { e.label = r.requiredText("label"); });
    registry.add<PressScreenButton>("PressScreenButton", [](PressScreenButton& e, ObjectReader& r) {
        e.path = r.requiredText("path");
    });
    registry.add<ChooseUpgradeMode>("ChooseUpgradeMode", [](ChooseUpgradeMode& e, ObjectReader& r) {
        e.mode = r.requiredText("mode");
    });
    // Just two options exist for a rung, so 2 or -1 is reported; a missing field selects option 0.
    registry.add<BuySkillOption>("BuySkillOption", [](BuySkillOption& e, ObjectReader& r) {
        e.option = r.integer("option", 0);
        if (e.option != 0 && e.option != 1) r.fieldError("option", "a rung's option is 0 or 1");
    });
}

// {"type": "SessionPattern", "label": "casual", "playSeconds": 600, "everySeconds": 10800,
//  "firstAgeDays": [2, 4]}
void readSessionPattern(SessionPattern& p, ObjectReader& r) {
    p.label = r.requiredText("label");
    p.playSeconds = r.number("playSeconds", 0);
    p.everySeconds = r.number("everySeconds", 0);
    // Written as a negated >= so that a NaN is reported as well; a plain "< 0" would let it
    // through. Zero is allowed for both times.
    if (!(p.playSeconds >= 0)) r.fieldError("playSeconds", "a play time is 0 s or more");
    if (!(p.everySeconds >= 0)) r.fieldError("everySeconds", "a period is 0 s or more");
    if (r.has("firstAgeDays")) {
        const std::vector<double> days = r.numbers("firstAgeDays");
        // The size test guards the indexing. Since days[0] is at least 0 and at most days[1], both
        // are non-negative: [2, 4] is stored as the pair 2 and 4, [4, 2] is reported. On a fault
        // or without the field, firstAgeDays is not assigned.
        if (days.size() != 2 || !(days[0] >= 0) || !(days[0] <= days[1]))
            r.fieldError("firstAgeDays", "expected [fewest, most] days, fewest <= most");
        else
            p.firstAgeDays = std::make_pair(days[0], days[1]);
    }
}

}  // namespace

// These names are what content files write as "type", so renaming one breaks the assets that use
// it. The registry has to know them before such an asset is read.
void registerAutoPlayKinds(content::ContentRegistry& registry) {
    registry.add<AutoPlayStrategy>("AutoPlayStrategy", [](AutoPlayStrategy& s, ObjectReader& r) {
        s.effects = r.objects<IEffect>("effects");
        s.resourceThresholds = readThresholds(r);
    });
    registry.add<SessionPattern>("SessionPattern", &readSessionPattern);
    registry.add<BuildFirstFreeFactory>("BuildFirstFreeFactory");
    registry.add<GoToNextLot>("GoToNextLot");
    registry.add<GoToLot>("GoToLot", [](GoToLot& e, ObjectReader& r) {
        e.index = r.integer("index", 0);
        // -1 is a real destination here, so the lower limit is one less than for floors and
        // offers; -2 is reported.
        if (e.index < -1) r.fieldError("index", "a lot index is -1 (the time machine) or more");
    });
    // Uses the same numbering and default as GoToLot, so a gate and a move given the same index
    // mean the same lot.
    registry.add<AtLot>("AtLot", [](AtLot& e, ObjectReader& r) {
        e.index = r.integer("index", 0);
        if (e.index < -1) r.fieldError("index", "a lot index is -1 (the time machine) or more");
    });
    registry.add<NextAgeAvailable>("NextAgeAvailable");
    registry.add<NoAgeChange>("NoAgeChange");
    registry.add<FactoryFloorPurchasable>("FactoryFloorPurchasable",
                                          [](FactoryFloorPurchasable& e, ObjectReader& r) {
                                              e.factory = readAccessor<Factory>(r, "factory", true);
                                          });
    registry.add<FactoryPermitNeeded>("FactoryPermitNeeded",
                                      [](FactoryPermitNeeded& e, ObjectReader& r) {
                                          e.factory = readAccessor<Factory>(r, "factory", true);
                                      });
    // Picks a floor by its position in a factory, counted from 0; unlike a lot index, -1 has no
    // meaning here and is reported.
    registry.add<FactoryFloorAt>("FactoryFloorAt", [](FactoryFloorAt& a, ObjectReader& r) {
        a.factory = readAccessor<Factory>(r, "factory", true);
        a.index = r.integer("index", 0);
        if (a.index < 0) r.fieldError("index", "a floor index is 0 or more");
    });
    registry.add<FloorBuyWorker>("FloorBuyWorker", [](FloorBuyWorker& e, ObjectReader& r) {
        e.floor = readAccessor<Floor>(r, "floor", true);
    });
    registry.add<FloorTapPress>("FloorTapPress", [](FloorTapPress& e, ObjectReader& r) {
        e.floor = readAccessor<Floor>(r, "floor", true);
    });
    registry.add<FloorHasWorker>("FloorHasWorker", [](FloorHasWorker& e, ObjectReader& r) {
        e.floor = readAccessor<Floor>(r, "floor", true);
    });
    // Needs a function of its own because it reads a second asset's definition, not just its own
    // fields.
    registry.add<ForCEO>("ForCEO", &readForCEO);
    registry.add<AssignFreeCEO>("AssignFreeCEO", [](AssignFreeCEO& e, ObjectReader& r) {
        e.factory = readAccessor<Factory>(r, "factory", true);
    });
    // The interval is a value asset, not a plain number, and may be left out; IsReady then takes
    // it as 0 and is always ready.
    registry.add<ActionInterval>("ActionInterval", [](ActionInterval& e, ObjectReader& r) {
        e.seconds = r.object<IValue>("seconds");
    });
    registerRewardActions(registry);
}

}  // namespace smokestack
