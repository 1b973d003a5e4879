/*
 * Fills a content registry with the game's kinds by handing it to one register function per group,
 * from values and mappings to persistence. No state is kept here; a further group takes part in
 * this registration only once its call is added to the list.
 */
#include "core/content/GameKinds.h"

#include "core/content/ContentRegistry.h"
#include "economy/FormatKinds.h"
#include "economy/ResourceKinds.h"
#include "effects/EffectKinds.h"
#include "effects/FlowEffectKinds.h"
#include "effects/ValueEffectKinds.h"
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
    registerResourceKinds(registry);
    registerFlowEffectKinds(registry);
    registerValueEffectKinds(registry);
    registerPersistenceKinds(registry);
}

}  // namespace smokestack::content
