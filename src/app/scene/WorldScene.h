#pragma once

#include "engine/Scene.h"

namespace smokestack {

namespace content {
class Content;
}

namespace scene {

// The factory world of the game's scene: its look (WorldLook), the lot row with the catalogue,
// the ages and the lot selector, the scenery behind it, and the world's screen pieces (the
// factory choice, the floor info, the sale confirmation, the completion feedback, the new-floor
// shortcut and the profit boost timer).
void buildWorld(eng::Scene& scene, const content::Content& content);

}  // namespace scene
}  // namespace smokestack
