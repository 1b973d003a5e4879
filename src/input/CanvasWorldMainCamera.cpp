/*
 * Checks once, on awake, that the object carries a canvas in world mode, and otherwise logs an
 * error without changing anything.
 */
#include "input/CanvasWorldMainCamera.h"

#include "engine/Log.h"
#include "engine/ui/Canvas.h"

namespace smokestack {

void CanvasWorldMainCamera::Awake() {
    const eng::Canvas* canvas = gameObject().getComponent<eng::Canvas>();
    if (!canvas || canvas->renderMode != eng::RenderMode::World)
        eng::log::errorf("'{0}' is not a world canvas; it is not drawn through the main camera",
                         name());
}

}  // namespace smokestack
