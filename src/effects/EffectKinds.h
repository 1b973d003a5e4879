#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers the effect kinds content can author (and the small authored utilities they use).
void registerEffectKinds(content::ContentRegistry& registry);

}  // namespace smokestack
