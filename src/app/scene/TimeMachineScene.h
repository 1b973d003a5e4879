#pragma once

#include "engine/Scene.h"

namespace smokestack {

namespace content {
class Content;
}

namespace scene {

// The age change's part of the game's scene: the time-machine spot left of lot 0 (the machine,
// the age's name, the tokens earned out of the age's factories and the next-age button, whose
// effect is the content's "NextAgeEffect"), the end-of-content popup (set up by the content's
// "ComingSoon") and the full-screen fade mask. Runs after the world, whose time-machine spot it
// decorates (it makes one when the world has none).
void buildTimeMachine(eng::Scene& scene, const content::Content& content);

}  // namespace scene
}  // namespace smokestack
