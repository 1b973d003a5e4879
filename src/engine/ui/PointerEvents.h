#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {

// What the pointer did, as handed to the handlers below. Positions are screen pixels, y up.
struct PointerEvent {
    Vec2 position;                // where the pointer is now
    Vec2 pressPosition;           // where it went down
    Vec2 delta;                   // movement since the previous frame
    float scrollDelta = 0;        // wheel amount this frame (positive: up)
    bool dragging = false;        // the press has turned into a drag
    Ref<GameObject> pressTarget;  // the object that took the press (down or click handler)
    Ref<GameObject> hit;          // the object under the pointer
    Vec3 worldPosition;           // hit point in the world (colliders and world canvases)
};

// Handlers are components that implement these. An event goes to the first object, from the one
// under the pointer up through its parents, that has a live, enabled component implementing the
// handler; every such component on that object gets it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that took the press when the pointer goes up, wherever it is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release over the same object, without a drag taking the gesture over.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Drags start once the pointer has moved past the event system's threshold while held. When the
// drag receiver differs from the press receiver, the press is cancelled (it gets its pointer-up
// and no click), so dragging a list does not press the button the finger started on.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // The pointer went down over this receiver (a drag may follow).
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

// Mouse wheel over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace eng
