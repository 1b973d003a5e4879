#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers the effects that shape other effects and the gates: "Composite", "Sequential",
// "Wait", "Cost", "Minimum", "MinValue", "Lock", "UnlockLock". A composite or sequence that
// leads back to the asset holding it is a content error on the member that closes the loop.
void registerFlowEffectKinds(content::ContentRegistry& registry);

}  // namespace smokestack
