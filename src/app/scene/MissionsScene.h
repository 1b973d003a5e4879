#pragma once

#include "engine/Scene.h"

namespace smokestack {
namespace content {
class Content;
}
}  // namespace smokestack

namespace smokestack::scene {

// The missions: their manager (the pool of the "Missions" set-up), the HUD button with its
// marker, and the missions popup with a card per slot and the skip-all button behind its gate
// ("SkipMissionsGate", optional). Built after the HUD, whose canvas holds the button.
void buildMissions(eng::Scene& scene, const content::Content& content);

}  // namespace smokestack::scene
