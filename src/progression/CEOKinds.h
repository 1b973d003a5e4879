#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the CEO kinds: the CEO asset and the managers' set-up, the unlock, activation and
// assignment effects, and the accessors that read a CEO's numbers, timers, stat and texts.
void registerCEOKinds(content::ContentRegistry& registry);

}  // namespace smokestack
