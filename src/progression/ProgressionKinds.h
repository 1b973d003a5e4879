#pragma once

namespace smokestack::content {
class ContentRegistry;
}

namespace smokestack {

// The upgrade-amount switch and the collection album: "UpgradeModeSettings" (with its modes),
// "UpgradeModeLevelAmount", "UpgradeModeDescription", "CurrentCollectionCount".
void registerProgressionKinds(content::ContentRegistry& registry);

}  // namespace smokestack
