#pragma once

namespace eng {
class Scene;
}

namespace smokestack {
namespace content {
class Content;
}

namespace scene {

// The advertising manager with the authored settings (asset "Advertising", defaults without
// it) and the secrets from the environment: $SMOKESTACK_AD_SDK_KEY and
// $SMOKESTACK_ATTRIBUTION_TOKEN (empty when unset). A local ad service also gets the authored
// house-ad cards and remote variables.
void buildAdvertising(eng::Scene& scene, const content::Content& content);

}  // namespace scene
}  // namespace smokestack
