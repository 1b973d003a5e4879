/*
 * Teaches the content registry to build the CEO types from authored JSON. Each tag is tied to a
 * function that fills a new object through an ObjectReader, and faults are reported on the reader
 * with the field's name, so reading can go on after them. Fields that point at a CEO go through
 * readCEO, which gives effects and accessors the same choice of an accessor or a plain asset. A
 * check of the ids across a whole set-up is registered beside the readers.
 */
#include "progression/CEOKinds.h"

#include <set>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "effects/IEffect.h"
#include "persistence/CSVText.h"
#include "progression/ActivateCEO.h"
#include "progression/AssignCEOToFactory.h"
#include "progression/CEO.h"
#include "progression/CEOAccessors.h"
#include "progression/CEOIndividualPopup.h"
#include "progression/CEOsManager.h"
#include "progression/UnlockRandomCEO.h"
#include "values/AdapterReading.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// A "ceo" field: an accessor of a CEO, or a CEO asset (which then stands for its run-time
// copy). It only names the CEO, so a CEO may name itself inside its own effects.
IAccessorPtr<CEO*> readCEO(ObjectReader& r, std::string_view field = "ceo") {
    if (!r.has(field)) {
        r.fieldError(field, "missing required field (a CEO or an accessor to one)");
        return nullptr;
    }
    auto any = r.nameOnly<Authored>(field);
    if (!any) return nullptr;
    // An accessor is used as it stands. A plain asset is wrapped in CEOByAsset below, which looks
    // up the run-time copy at each Value() call, so the wrapper stays right although the copies
    // are made later.
    if (auto accessor = std::dynamic_pointer_cast<IAccessor<CEO*>>(any)) return accessor;
    if (auto asset = std::dynamic_pointer_cast<CEO>(any))
        return std::make_shared<CEOByAsset>(asset);
    // typeid on a reference to a polymorphic object gives its dynamic type, so the message names
    // the kind that was really found and not just Authored.
    const Authored& found = *any;
    r.fieldError(field,
                 "expected a CEO or an accessor to one, found " + content::kindName(typeid(found)));
    return nullptr;
}

// For accessors whose one authored field is the CEO. `A` needs a `ceo` member, which the classes
// derived from CEOAccessorBase have.
template <class A>
void addCEOAccessor(content::ContentRegistry& registry, const std::string& tag) {
    registry.add<A>(tag, [](A& a, ObjectReader& r) { a.ceo = readCEO(r); });
}

void readCEOAsset(CEO& c, ObjectReader& r) {
    c.id = r.requiredText("id");
    // The id keys the CEO's saved state and the factories it runs: an empty one would match
    // every factory that has no CEO.
    if (c.id.empty()) r.fieldError("id", "a CEO's id is not empty");
    c.iconPath = r.text("icon");
    c.bodyPath = r.text("body");
    c.timer = r.requiredObject<TemporaryValue>("timer");
    c.cooldown = r.requiredObject<TemporaryValue>("cooldown");
    c.data = r.requiredObject<CSVText>("data");
    c.ceoName = r.requiredText("ceoName");
    c.effectPassive = r.requiredObject<IEffect>("effectPassive");
    c.effectActive = r.requiredObject<IEffectReversible>("effectActive");
    c.upgradeStat = r.requiredObject<IncrementalStatEmbedded>("upgradeStat");
    c.description = r.text("description");
    // Comes last because it copies `id` into upgradeStat and into the multipliers of
    // effectPassive, so all three must have been read. Run earlier, it would find null pointers
    // and skip the keys without a word.
    c.SetupID();
}

// "effects": {"Name": {reversible effect}, ...}
std::optional<ReversibleEffects> readEffects(ObjectReader& r) {
    const Json* j = r.raw("effects");
    // An absent or null field gives no map at all, while a value of the wrong shape gives an error
    // and an empty map. GetEffect answers null in both cases.
    if (!j || j->is_null()) return std::nullopt;
    ReversibleEffects out;
    if (!j->is_object()) {
        r.fieldError("effects", "expected an object of named reversible effects");
        return out;
    }
    for (const auto& [key, value] : j->items()) {
        // The value is read under its full path, so a fault in the entry "Boost" is reported at
        // ".effects.Boost" behind the reader's own path. The predicate lets through only objects
        // that can be taken off again.
        auto effect = std::dynamic_pointer_cast<IEffectReversible>(r.context().readValue(
            value, r.path() + ".effects." + key, typeid(IEffectReversible),
            [](const std::shared_ptr<Authored>& a) {
                return std::dynamic_pointer_cast<IEffectReversible>(a) != nullptr;
            }));
        // An entry that could not be read is left out, so the map holds no null effects.
        if (effect) out[key] = effect;
    }
    return out;
}

void readSettings(CEOsSettings& s, ObjectReader& r) {
    s.ceos = r.objects<CEO>("ceos");
    s.ceoUnlockStat = r.requiredObject<IncrementalStat>("ceoUnlockStat");
    s.effects = readEffects(r);
    // With the default of 0, the random unlock is seeded by the number of unlocked CEOs alone.
    s.unlockSeed = r.integer("unlockSeed", 0);
}

// Ids name the saved levels and timers: two CEOs of one set-up must not share one. Checked once
// every asset is read (a set-up may be read before the CEOs it lists).
void checkIds(content::Content& content) {
    for (const auto& settings : content.all<CEOsSettings>()) {
        const content::AssetRecord* record = content.record(settings->name);
        // Points the context at the file of the set-up being checked, so a duplicate is not
        // reported against the file that was set before.
        if (record) content.context().setFile(record->file);
        // Starts empty for each set-up, so two set-ups may list the same id.
        std::set<std::string> ids;
        for (std::size_t i = 0; i < settings->ceos.size(); ++i) {
            const auto& ceo = settings->ceos[i];
            // insert() reports false in `second` when the id is there already, so the later CEO
            // gets the error. For the ids a, b, a that is ceos[2]. Null entries are skipped but
            // still count in the position.
            if (ceo && !ids.insert(ceo->id).second)
                content.context().error(settings->name + ".ceos[" + std::to_string(i) + "]",
                                        "the id \"" + ceo->id +
                                            "\" is used by an earlier CEO (ids name the saved "
                                            "levels and timers)");
        }
    }
}

}  // namespace

void registerCEOKinds(content::ContentRegistry& registry) {
    registry.add<CEO>("CEO", &readCEOAsset);
    registry.add<CEOsSettings>("CEOsSettings", &readSettings);
    registry.addCheck("ceos", &checkIds);

    registry.add<ActivateCEO>("ActivateCEO",
                              [](ActivateCEO& e, ObjectReader& r) { e.ceo = readCEO(r); });
    registry.add<UnlockRandomCEO>("UnlockRandomCEO");
    registry.add<AssignCEOToFactory>("AssignCEOToFactory",
                                     [](AssignCEOToFactory& e, ObjectReader& r) {
                                         e.ceo = readCEO(r);
                                         e.factory = readAccessor<Factory>(r, "factory", true);
                                     });

    addCEOAccessor<CEOTimerDuration>(registry, "CEOTimerDuration");
    addCEOAccessor<CEOCooldownDuration>(registry, "CEOCooldownDuration");
    addCEOAccessor<CEOTimer>(registry, "CEOTimer");
    addCEOAccessor<CEOCooldown>(registry, "CEOCooldown");
    addCEOAccessor<CEOUpgradeStat>(registry, "CEOUpgradeStat");
    registry.add<CEOUnlockStat>("CEOUnlockStat");
    addCEOAccessor<CEOPassiveEffect>(registry, "CEOPassiveEffect");
    addCEOAccessor<CEODescription>(registry, "CEODescription");
    addCEOAccessor<CEOName>(registry, "CEOName");
    addCEOAccessor<CEOCurrentValues>(registry, "CEOCurrentValues");
    addCEOAccessor<CEOActiveDescription>(registry, "CEOActiveDescription");
    // Registered by hand because it reads two texts besides the CEO.
    registry.add<CEOFactoryName>("CEOFactoryName", [](CEOFactoryName& a, ObjectReader& r) {
        a.ceo = readCEO(r);
        a.prefix = r.text("prefix");
        a.none = r.text("none");
    });
    // Read on its own, the scene's single-CEO popup; the screens put their own CEO in its place.
    registry.add<CEOIndividualPopupCEO>("CEOIndividualPopupCEO");
}

}  // namespace smokestack
