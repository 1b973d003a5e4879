#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the age kinds: the ages set-up (asset), an age record, the age value accessors,
// the age change effect and the set-up of the end-of-content popup.
void registerAgeKinds(content::ContentRegistry& registry);

}  // namespace smokestack
