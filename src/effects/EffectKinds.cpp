#include "effects/EffectKinds.h"

#include "core/MinMax.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "effects/ScriptableEffect.h"

namespace smokestack {

using content::ObjectReader;

namespace {

// The effect of an effect asset is written inside it: an object with a "type". A reference to
// another asset is refused, which also keeps an asset from wrapping itself.
std::shared_ptr<IEffect> readInlineEffect(ObjectReader& r, std::string_view field) {
    const content::Json* json = r.has(field) ? r.raw(field) : nullptr;
    if (json && (!json->is_object() || json->contains("ref"))) {
        r.fieldError(field, "expected an inline effect (an object with a \"type\")");
        return nullptr;
    }
    return r.requiredObject<IEffect>(field);
}

}  // namespace

void registerEffectKinds(content::ContentRegistry& registry) {
    registry.add<ScriptableEffect>("ScriptableEffect", [](ScriptableEffect& e, ObjectReader& r) {
        e.effect = readInlineEffect(r, "effect");
    });
    registry.add<MinMax>("MinMax", [](MinMax& m, ObjectReader& r) {
        m.min = r.requiredObject<IValue>("min");
        m.max = r.requiredObject<IValue>("max");
    });
}

}  // namespace smokestack
