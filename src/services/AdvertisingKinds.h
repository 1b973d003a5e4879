#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the advertising kinds (AdvertisingSettings).
void registerAdvertisingKinds(content::ContentRegistry& registry);

}  // namespace smokestack
