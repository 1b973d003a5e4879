#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the age kinds: the ages set-up (asset), an age record, and the age value
// accessors.
void registerAgeKinds(content::ContentRegistry& registry);

}  // namespace smokestack
