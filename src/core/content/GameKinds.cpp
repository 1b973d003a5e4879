#include "core/content/GameKinds.h"

#include "core/content/ContentRegistry.h"
#include "economy/FormatKinds.h"
#include "effects/EffectKinds.h"
#include "persistence/PersistenceKinds.h"
#include "values/MappingKinds.h"
#include "values/StatKinds.h"
#include "values/ValueKinds.h"

namespace smokestack::content {

void registerGameKinds(ContentRegistry& registry) {
    registerValueKinds(registry);
    registerMappingKinds(registry);
    registerStatKinds(registry);
    registerFormatKinds(registry);
    registerEffectKinds(registry);
    registerPersistenceKinds(registry);
}

}  // namespace smokestack::content
