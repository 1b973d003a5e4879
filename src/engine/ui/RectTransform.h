#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiGeometry.h"

namespace eng {

class Canvas;
class Scene;

// The layout rectangle of a screen-interface element, placed against its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right);
// when both anchors agree the element keeps its own size (sizeDelta), when they differ the element
// stretches with the parent and sizeDelta is added to the anchored span. The pivot (fractions of
// the element's own rectangle) is the point that sits at anchoredPosition from the anchors'
// reference point, and the point the element scales and turns about. Units are canvas units.
//
// The element's Transform carries the result: its local x and y are written from the anchors and
// anchoredPosition (its z, rotation and scale stay the game's). Game code may also move the
// Transform directly (a tween, a world position); the move is taken into anchoredPosition at the
// next read or layout pass.
class RectTransform : public UiComponent {
public:
    // The parent's rectangle as the element sees it (zero size when the parent has none).
    struct ParentRect {
        Vec2 size{0, 0};
        Vec2 pivot{0.5f, 0.5f};
    };

    // A new scene object with a layout rectangle.
    static RectTransform& create(Scene& scene, std::string name, GameObject* parent = nullptr);
    // The object's layout rectangle, added when it has none.
    static RectTransform& ensure(GameObject& object);

    UiKind uiKind() const override { return UiKind::Rect; }
    void Awake() override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 p);
    void setSizeDelta(Vec2 s);
    void setAnchoredPosition(Vec2 p);
    // Anchors over the whole parent, no margins, centred.
    void stretchToParent();

    // Size in canvas units: the anchors' span of the parent plus sizeDelta.
    Vec2 size() const;
    Vec2 sizeIn(const ParentRect& parent) const;
    // This rectangle as its children see it, inside `parent`.
    ParentRect rectIn(const ParentRect& parent) const { return {sizeIn(parent), pivot_}; }
    // The rectangle in its own coordinates (the pivot at the origin) for a given own rect.
    static Rect localRect(const ParentRect& own) {
        return {-own.pivot.x * own.size.x, -own.pivot.y * own.size.y, own.size.x, own.size.y};
    }
    // Sets sizeDelta so the size becomes `size` with the current anchors (one axis: 0 x, 1 y).
    void setSize(Vec2 size);
    void setSizeAlong(int axis, float size);
    // The rectangle in the parent's space (before this element's own scale and rotation).
    Rect rect() const;
    // The rectangle in the element's own space: the pivot is at the origin.
    Rect localRect() const;

    // Corners in world space (overlay canvases: screen pixels), bottom-left first, anticlockwise.
    void worldCorners(Vec3 out[4]) const;
    // Corners on screen (world canvases go through the main camera).
    ScreenQuad screenQuad() const;
    // Bounding box of the screen corners.
    Rect screenRect() const;
    // A point of the element's own space on screen, and back.
    Vec2 localToScreen(Vec2 local) const;
    bool screenToLocal(Vec2 screen, Vec2& local) const;

    // The outermost canvas above (or on) this element, null when there is none.
    Canvas* rootCanvas() const;
    RectTransform* parentRectTransform() const;
    ParentRect parentRect() const;

    // Layout groups: anchors at the parent's top-left corner, the element's top-left corner at
    // `offset` from there (x right, y down) and the given size.
    void placeFromTopLeft(Vec2 offset, Vec2 size);

    // Writes the placement into the Transform now (the layout pass does it every frame).
    void apply();
    void applyIn(const ParentRect& parent);

private:
    Vec2 anchorReference(const ParentRect& parent) const;
    // Takes a move made on the Transform since our last write into anchoredPosition.
    void absorbTransformMove(const ParentRect& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{0, 0};
    mutable Vec2 written_{0, 0};  // the local x, y we last gave the Transform
    // The parent's rectangle as last found (only hits are kept; checked against the parent).
    mutable const GameObject* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
};

}  // namespace eng
