#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the automatic player's kinds: its strategy asset and the measurement helpers it
// plays with (lot actions, factory, floor and age gates, tapping a press and buying a worker,
// the action interval, the floor-by-index accessor).
void registerAutoPlayKinds(content::ContentRegistry& registry);

}  // namespace smokestack
