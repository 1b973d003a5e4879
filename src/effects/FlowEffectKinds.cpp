/*
 * Ties the type names written in content to functions that fill in the matching effect's fields
 * from the reader. Composite and Sequential read their lists through readMembers, which finds the
 * asset being read with assetBeingRead and walks down from each member with leadsTo. A member that
 * reaches that asset is reported and blanked, so a later walk or run through the list cannot come
 * back to its holder that way. The remaining kinds take their fields straight from the reader.
 */
#include "effects/FlowEffectKinds.h"

#include <set>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/Consumable.h"
#include "economy/Resource.h"
#include "effects/Composite.h"
#include "effects/Cost.h"
#include "effects/Lock.h"
#include "effects/MinValue.h"
#include "effects/Minimum.h"
#include "effects/ScriptableEffect.h"
#include "effects/Sequential.h"
#include "effects/UnlockLock.h"
#include "effects/Wait.h"

namespace smokestack {

using content::ObjectReader;

namespace {

// The object of the asset whose definition is being read: the reader's path starts with the
// asset's name (a template copy resolves to the copy being read).
const Authored* assetBeingRead(ObjectReader& r) {
    const std::string& path = r.path();
    // The name ends at the first "." or "[", so "Boost.subActions[1]" gives "Boost". With neither
    // in the path, find_first_of returns npos and the whole path is the name.
    const std::string name = path.substr(0, path.find_first_of(".["));
    content::ContentContext& context = r.context();
    // Scopes are searched from the last to the first and before the assets, so a copy in a scope
    // hides an asset of the same name.
    for (auto it = context.scopes().rbegin(); it != context.scopes().rend(); ++it)
        if (auto found = it->find(name); found != it->end()) return found->second.get();
    auto& assets = context.assets();
    auto found = assets.find(name);
    return found == assets.end() ? nullptr : found->second.object.get();
}

// True when `effect` is `target` or holds it, through composites, sequences and effect assets.
bool leadsTo(IEffect* effect, const Authored* target, std::set<const IEffect*>& seen) {
    if (!effect) return false;
    // Both sides are compared as Authored pointers, because the holder is known only by that base.
    if (static_cast<const Authored*>(effect) == target) return true;
    // An effect met before has been searched already or is being searched further up the call
    // chain. Stopping here loses no result and ends the walk on a loop that does not pass through
    // the target.
    if (!seen.insert(effect).second) return false;
    const EffectList* members = nullptr;
    if (auto* composite = dynamic_cast<Composite*>(effect)) members = &composite->subActions;
    if (auto* sequence = dynamic_cast<Sequential*>(effect)) members = &sequence->subActions;
    if (members) {
        for (const auto& member : *members)
            if (leadsTo(member.get(), target, seen)) return true;
        return false;
    }
    if (auto* asset = dynamic_cast<ScriptableEffect*>(effect))
        return leadsTo(asset->effect.get(), target, seen);
    return false;
}

// Reads a member list. A member that leads back to the asset holding the list would make the
// effect contain itself: it is reported on its field and left out.
EffectList readMembers(ObjectReader& r, std::string_view field) {
    EffectList members = r.objects<IEffect>(field);
    const Authored* holder = assetBeingRead(r);
    // Without a known holder there is nothing to compare the members with, so the list is returned
    // as read.
    if (!holder) return members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Each member starts with an empty set. With a shared one, a looping effect listed twice
        // would be caught the first time but pass the second time, as already seen.
        std::set<const IEffect*> seen;
        if (!leadsTo(members[i].get(), holder, seen)) continue;
        const std::string member = std::string(field) + "[" + std::to_string(i) + "]";
        r.fieldError(member,
                     "this member leads back to the effect that holds it (an effect cannot "
                     "contain itself)");
        // The slot is emptied rather than erased, so the later members keep their indexes and
        // errors on them name the right element.
        members[i] = nullptr;
        r.context().withdrawReferences(r.path() + "." + member);
    }
    return members;
}

}  // namespace

void registerFlowEffectKinds(content::ContentRegistry& registry) {
    registry.add<Composite>("Composite", [](Composite& e, ObjectReader& r) {
        e.subActions = readMembers(r, "subActions");
    });
    registry.add<Sequential>("Sequential", [](Sequential& e, ObjectReader& r) {
        e.subActions = readMembers(r, "subActions");
    });
    registry.add<Wait>("Wait", [](Wait& e, ObjectReader& r) {
        e.duration = r.requiredObject<IValue>("duration");
    });
    registry.add<Cost>("Cost", [](Cost& e, ObjectReader& r) {
        e.consumable = r.requiredObject<Consumable>("consumable");
        e.price = r.requiredObject<IValue>("price");
    });
    registry.add<Minimum>("Minimum", [](Minimum& e, ObjectReader& r) {
        e.resource = r.requiredObject<Resource>("resource");
        e.value = r.requiredObject<IValue>("value");
    });
    registry.add<MinValue>("MinValue", [](MinValue& e, ObjectReader& r) {
        e.value = r.requiredObject<IValue>("value");
        e.minValue = r.requiredObject<IValue>("minValue");
    });
    registry.add<Lock>("Lock", [](Lock& e, ObjectReader& r) { e.key = r.requiredText("key"); });
    registry.add<UnlockLock>("UnlockLock", [](UnlockLock& e, ObjectReader& r) {
        e._lock = r.requiredObject<Lock>("_lock");
    });
}

}  // namespace smokestack
