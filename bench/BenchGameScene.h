#pragma once

#include <memory>

#include "BenchEngine.h"
#include "app/GameContent.h"
#include "app/scene/GameScene.h"
#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/DataManager.h"

namespace bench_support {

// The game's own scene from the game's content, headless, after its first frame. The content
// is declared first so that it outlives the engine.
struct GameSceneRun {
    std::unique_ptr<smokestack::content::Content> content;
    std::unique_ptr<eng::Engine> engine;
};

inline GameSceneRun startGameScene() {
    using namespace smokestack;
    eng::log::setEchoInfo(false);
    DataManager::ResetStatics();
    GameSceneRun run;
    run.content = loadGameContent(SMOKESTACK_SOURCE_CONTENT_DIR);
    eng::SpriteLibrary::shared().setRoot(SMOKESTACK_SOURCE_CONTENT_DIR);
    run.engine = makeEngine();
    run.engine->loadScene([&](eng::Scene& s) { scene::buildGameScene(s, *run.content, {}); });
    run.engine->step(1.0 / 60);
    return run;
}

}  // namespace bench_support
