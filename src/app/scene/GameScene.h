#pragma once

#include "engine/Scene.h"

namespace smokestack {

namespace content {
class Content;
}

namespace scene {

struct GameSceneOptions {
    bool infiniteMoney = false;  // the game manager's test switch
    bool tutorialDone = false;   // start with the introduction done (tests of later play)
};

// Builds the game's scene: the managers first (save files, app shell, resources, main loop),
// then the camera and the world, then the screen interface. The engine runs creation hooks in
// this order once everything exists.
void buildGameScene(eng::Scene& scene, const content::Content& content,
                    const GameSceneOptions& options);

// The screen interface: the overlay canvas with the HUD and the popups.
void buildHud(eng::Scene& scene, const content::Content& content);

}  // namespace scene
}  // namespace smokestack
