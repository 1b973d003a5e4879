/*
 * Looks up scene objects and their popups by path at read time, so no pointer is kept between
 * reads.
 */
#include "effects/SceneAccessors.h"

#include "engine/Engine.h"
#include "ui/Popup.h"

namespace smokestack {

eng::GameObject* SceneObjectAt::Value() const {
    if (path.empty() || !eng::Engine::hasCurrent()) return nullptr;
    return eng::scene().findObject(path);
}

Popup* ScenePopupAt::Value() const {
    // Borrowing the other accessor's lookup gives both the same handling of an empty path or a
    // missing engine.
    SceneObjectAt at;
    at.path = path;
    eng::GameObject* object = at.Value();
    return object ? object->getComponent<Popup>() : nullptr;
}

}  // namespace smokestack
