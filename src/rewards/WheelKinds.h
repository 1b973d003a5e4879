#pragma once

namespace smokestack::content {
class ContentRegistry;
}

namespace smokestack {

// The spin wheel's and the free gift's authored kinds.
void registerWheelKinds(content::ContentRegistry& registry);

}  // namespace smokestack
