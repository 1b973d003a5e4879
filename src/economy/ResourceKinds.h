#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers the resource kinds, the resource value adapter, the earner and the earner and
// resource effects.
void registerResourceKinds(content::ContentRegistry& registry);

}  // namespace smokestack
