#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiComponent.h"

namespace eng {

class RectTransform;

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Per-child layout settings: leave the child out of its parent's layout (a reward bit flying
// out of a row), or give the size the layout should use for it (below 0: its own).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

// Places the active children of its element. Children are taken in sibling order; the layout
// owns their anchors (top-left) and positions. The layout pass arranges every group every frame,
// so children created under a container are in place by the next hit test or drawing.
class LayoutGroup : public UiComponent {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    UiKind uiKind() const override { return UiKind::Layout; }
    void Awake() override;

    virtual void arrange(const TextMetrics& metrics) = 0;
    // The size the children need (padding included), for content size fitters.
    virtual Vec2 preferredSize(const TextMetrics& metrics) const = 0;

    // The size an element would like: a layout group's need, a label's text, or its own size.
    static Vec2 preferredSizeOf(const GameObject& object, const TextMetrics& metrics);
    // The size a parent layout gives an element when it does not control it.
    static Vec2 layoutSizeOf(const GameObject& object, const TextMetrics& metrics);

protected:
    // Active children with a layout rectangle that take part in the layout.
    std::vector<RectTransform*> layoutChildren() const;
    // Where the leftover space goes along an axis (0 x, 1 y): 0 left/top, 0.5, 1 right/bottom.
    float alignment(int axis) const;
    Vec2 ownSize() const;
};

// One row or column of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Controlled sizes: across the row/column a controlled child fills the inner size; along it a
    // controlled child takes its preferred size, or an equal share of the space when expanding.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void arrange(const TextMetrics& metrics) override;
    Vec2 preferredSize(const TextMetrics& metrics) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filling rows from the top-left (or columns with a vertical
// start axis). Flexible grids fit as many columns as the width allows.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void arrange(const TextMetrics& metrics) override;
    Vec2 preferredSize(const TextMetrics& metrics) const override;

    // Columns and rows for n children in a given inner width and height.
    void gridShape(int n, Vec2 inner, int& columns, int& rows) const;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its element to what its content wants: a list container grows with its layout's
// children, a label with its text.
class ContentSizeFitter : public UiComponent {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    UiKind uiKind() const override { return UiKind::Fitter; }
    void Awake() override;

    // Applies the preferred size; true when the size changed.
    bool fit(const TextMetrics& metrics);
};

}  // namespace eng
