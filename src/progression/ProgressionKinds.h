#pragma once

namespace smokestack::content {
class ContentRegistry;
}

namespace smokestack {

// The upgrade-amount switch, the skill tree and the collection album: "UpgradeModeSettings"
// (with its modes), "UpgradeModeLevelAmount", "UpgradeModeDescription", "SkillTreeData",
// "SkillTreeRewardBoost", "SkillTreeRewardResource", "CurrentCollectionCount".
void registerProgressionKinds(content::ContentRegistry& registry);

}  // namespace smokestack
