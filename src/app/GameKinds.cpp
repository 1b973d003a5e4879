/*
 * Gathers the kinds of every subsystem into one registry by calling their register functions in
 * turn. The game's registry and the automatic player's registry are both filled through it, so a
 * kind added to one of these lists is known to both.
 */
#include "app/GameKinds.h"

#include "app/autoplay/AutoPlayKinds.h"
#include "engine/content/ContentRegistry.h"
#include "economy/FormatKinds.h"
#include "economy/ResourceKinds.h"
#include "effects/ActionEffectKinds.h"
#include "effects/EffectKinds.h"
#include "effects/FlowEffectKinds.h"
#include "effects/ValueEffectKinds.h"
#include "persistence/PersistenceKinds.h"
#include "progression/AgeKinds.h"
#include "progression/MissionKinds.h"
#include "services/AdvertisingKinds.h"
#include "progression/CEOKinds.h"
#include "progression/ProgressionKinds.h"
#include "rewards/RewardKinds.h"
#include "tutorial/TutorialKinds.h"
#include "rewards/WheelKinds.h"
#include "services/VideoEffectKinds.h"
#include "rewards/VideoKinds.h"
#include "ui/UiKinds.h"
#include "ui/views/ViewKinds.h"
#include "values/MappingKinds.h"
#include "values/StatKinds.h"
#include "values/ValueKinds.h"
#include "world/WorldKinds.h"

namespace smokestack::content {

// The registry belongs to the caller and is only added to. A subsystem whose function is not
// called here leaves its kinds unknown to the game's content loader.
void registerGameKinds(ContentRegistry& registry) {
    registerValueKinds(registry);
    registerMappingKinds(registry);
    registerStatKinds(registry);
    registerFormatKinds(registry);
    registerEffectKinds(registry);
    registerResourceKinds(registry);
    registerFlowEffectKinds(registry);
    registerValueEffectKinds(registry);
    registerActionEffectKinds(registry);
    registerPersistenceKinds(registry);
    registerWorldKinds(registry);
    registerAgeKinds(registry);
    registerProgressionKinds(registry);
    registerMissionKinds(registry);
    registerCEOKinds(registry);
    registerRewardKinds(registry);
    registerVideoKinds(registry);
    registerViewKinds(registry);
    registerUiKinds(registry);
    // The automatic player's registry calls this function once more on the same registry, so
    // registering these kinds twice must stay harmless.
    registerAutoPlayKinds(registry);
    registerAdvertisingKinds(registry);
    registerTutorialKinds(registry);
    registerWheelKinds(registry);
    registerVideoEffectKinds(registry);
}

}  // namespace smokestack::content
