#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers the action effects (templates, analytics events, haptics, popups, the shop, the
// factory choice), the effect-description text and the scene accessors they use.
void registerActionEffectKinds(content::ContentRegistry& registry);

}  // namespace smokestack
