#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGeometry.h"

namespace eng {

class Scene;

// A touch area on a world object: a rectangle in the object's own x-y plane (so it follows the
// object's position, scale and turn), hit through the main camera. The pointer reaches world
// colliders only where no screen interface element catches it; of several colliders under the
// pointer the nearest one takes it.
//
// Its own events, and the same calls on handler components of its object (and parents):
//   onPress    the pointer went down on it
//   onClick    the pointer went up over it after going down on it
//   onRelease  the pointer went up after going down on it, wherever it is
class Collider : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    Vec2 size{1, 1};
    Vec3 center{0, 0, 0};
    Event<> onPress;
    Event<> onClick;
    Event<> onRelease;

    void OnEnable() override;
    void OnDisable() override;

    // The rectangle's corners in the world.
    void worldCorners(Vec3 out[4]) const;
    // The rectangle on screen through the main camera (invalid without one).
    ScreenQuad screenQuad() const;

    static std::vector<Collider*> active(const Scene& scene);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace eng
