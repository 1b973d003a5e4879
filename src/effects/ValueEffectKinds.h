#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers the effects that change numbers: "Multiply", "MultiplyTemporary", "SetValue",
// "SetTemporaryValue", "UpgradeStat", "AdvanceTimer".
void registerValueEffectKinds(content::ContentRegistry& registry);

}  // namespace smokestack
