#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Canvas;
class Engine;
class GameObject;

// What lies under a screen position.
struct RaycastHit {
    enum class Layer { None, Overlay, WorldCanvas, Collider };
    GameObject* object = nullptr;
    Layer layer = Layer::None;
    Canvas* canvas = nullptr;  // the root canvas of a screen interface hit
    float depth = 0;           // distance ahead of the camera (world hits)
    Vec3 worldPosition;

    explicit operator bool() const { return object != nullptr; }
};

// Routes the pointer to screen interface elements and world colliders, once per frame in the
// engine's pointer-dispatch phase, before any component's Update.
//
// Hits are looked for in this order, the first one found taking the pointer:
//   1. overlay canvases, highest sortingOrder first (later-created first among equals), each
//      front to back: later siblings and children lie over earlier ones and their parents;
//   2. world canvases, nearest first, the same way within each;
//   3. world colliders, nearest first.
// Only elements that catch the pointer are hit (graphics marked raycastTarget, buttons, scroll
// views); clipping rectangles and canvas groups that do not block raycasts leave the pointer to
// what lies below.
//
// A press goes to the pointer-down handler over the hit (or, when there is none, the click
// handler, which then counts as pressed); the release goes to the same receiver, and a click
// follows when the pointer is released over that receiver and no drag took over. Moving past
// dragThreshold while held starts a drag on the drag handler over the press, cancelling the press
// when that is another object. The wheel goes to the scroll handler over the hit. Objects inside a
// non-interactable canvas group get no presses, releases or clicks.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The engine's event system, made and hooked into its pointer-dispatch phase on first call.
    static EventSystem& install(Engine& engine);
    // The engine's event system, null when none was installed.
    static EventSystem* of(Engine& engine);

    float dragThreshold = 10;  // pixels (times the screen's dpiScale)

    // One frame of routing from the engine's input; the engine calls it.
    void process();

    // The first thing that catches the pointer at a screen position.
    RaycastHit raycast(Vec2 screen) const;
    // Whether an element of a screen canvas (overlay; with includeWorld also world canvases)
    // catches the pointer there.
    bool pointerOverUi(Vec2 screen, bool includeWorld = false) const;

    GameObject* pressedObject() const { return press_.get(); }
    GameObject* dragObject() const { return drag_.get(); }
    bool dragging() const { return pointer_.dragging; }

private:
    RaycastHit raycastUi(Vec2 screen, bool includeWorld) const;
    RaycastHit raycastColliders(Vec2 screen) const;
    void handlePress(const RaycastHit& hit);
    void handleMove(Vec2 position);
    void handleRelease(const RaycastHit& hit);
    void handleScroll(const RaycastHit& hit, float amount);
    void forget();

    Engine& engine_;
    PointerEvent pointer_;
    Ref<GameObject> press_;  // receives the release (and maybe the click)
    Ref<GameObject> drag_;   // receives the drag once it starts
    bool eligibleForClick_ = false;
    bool tracking_ = false;  // a press is in progress
    Vec2 lastPosition_{};
};

// Whether the pointer at a screen position is over an element of a screen canvas, using the
// current engine's event system (false when there is none).
bool pointerOverUi(Vec2 screen);

}  // namespace eng
