#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the tutorial kinds (TutorialSettings).
void registerTutorialKinds(content::ContentRegistry& registry);

}  // namespace smokestack
