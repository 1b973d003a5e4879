#pragma once

#include "engine/Scene.h"

namespace smokestack {

namespace content {
class Content;
}

namespace scene {

// The welcome-back dialog: after the catch-up of a long enough absence (the content's
// "MinIdleTime") with money waiting in the storages, it shows what the storages hold and
// collects it all with one button (the content's "CollectAllStoragesEffect").
void buildAwayGains(eng::Scene& scene, const content::Content& content);

}  // namespace scene
}  // namespace smokestack
