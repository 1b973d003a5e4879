#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the factory world's kinds: the catalogue, the factory template and the lot
// settings (assets), and its accessors and effects (inline). Also adds the checks of the
// rules that span several world assets (see WorldValidation.h).
void registerWorldKinds(content::ContentRegistry& registry);

}  // namespace smokestack
