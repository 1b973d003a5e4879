#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace eng {

class RectTransform;
class Scene;

enum class ScrollMovement {
    Unrestricted,  // the content goes wherever it is dragged
    Elastic,       // it may be pulled past its edges and springs back
    Clamped,       // it stays within its edges
};

// A viewport that shows part of a larger content rectangle, moved by dragging and the mouse
// wheel. The content's anchoredPosition is the scroll position (the game may tween it); with
// Clamped movement it is kept inside the edges every frame. The viewport (the scroll view's own
// element unless set) clips its children and catches touches, so the empty part of a list can be
// dragged too. When the content is smaller than the viewport it rests at its pivot's side (a
// top-pivoted list stays at the top).
class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    float elasticity = 0.1f;  // seconds to spring back (Elastic)
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 50;     // canvas units per wheel step

    UiKind uiKind() const override { return UiKind::Scroll; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content);
    // Defaults to the scroll view's own element. Gets a RectMask when it has none.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);

    bool dragging() const { return dragging_; }
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }

    // 0 at the bottom (left) end, 1 at the top (right) end; 0 when the content fits.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);

    // Inertia, spring-back and clamping for one frame of real time (the event system calls it).
    void tick(float dt);
    static std::vector<ScrollView*> active(const Scene& scene);

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    // Content and viewport rectangles in the content's parent space.
    bool bounds(Bounds& content, Bounds& view) const;
    // Shift that brings the content back inside its edges after moving it by `delta`.
    Vec2 offsetFor(Vec2 delta) const;
    void setContentPosition(Vec2 position);
    bool pointerInContentSpace(Vec2 screen, Vec2& local) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float value);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    Vec2 pointerStart_{}, contentStart_{};
    Vec2 velocity_{};
    Vec2 previousPosition_{};
    bool hasPrevious_ = false;
};

}  // namespace eng
