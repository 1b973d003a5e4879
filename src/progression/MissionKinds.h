#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the mission kinds: the missions set-up (asset), the four mission classes, the
// claim effect and the values missions and their screens read.
void registerMissionKinds(content::ContentRegistry& registry);

}  // namespace smokestack
