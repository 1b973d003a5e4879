#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers what content authors for the rewards: the boost shop's offers ("BoostShopData"),
// the crates ("CrateFlight", "CrateTemplate", "CrateSpawnSettings") and the crate accessors
// ("CratePopupData", "CrateAmount", "CrateResource", "CrateResourceType", "CrateTitle",
// "CrateDescription").
void registerRewardKinds(content::ContentRegistry& registry);

}  // namespace smokestack
