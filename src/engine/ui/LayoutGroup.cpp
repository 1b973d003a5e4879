/*
 * Works out how large interface elements want to be and places the children of rows, columns and
 * grids. The groups collect their children through layoutChildren, turn padding, spacing and
 * alignment into offsets from the top-left corner, and hand these to
 * RectTransform::placeFromTopLeft. Sizes flow the other way: preferredSizeOf asks a nested group
 * or label for its need, and a group's preferredSize asks layoutSizeOf about each child, so the
 * two recurse down the tree. ContentSizeFitter writes such a preferred size back to its own
 * element.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Lets the row and column code be written once: axis 0 is x, any other value y. This overload
// returns a reference, so it can also be assigned to.
float& along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void LayoutGroup::Awake() {
    RectTransform::ensure(gameObject());
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* c : gameObject().children()) {
        if (!c->alive() || !c->activeInHierarchy()) continue;
        auto* rt = c->getComponent<RectTransform>();
        if (!rt) continue;
        // Only an enabled LayoutElement can take the child out; with it disabled, ignoreLayout has
        // no effect.
        if (auto* le = c->getComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout)
            continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::alignment(int axis) const {
    // Relies on the order of ChildAlignment, three columns by three rows. MiddleRight is 5, so 5 %
    // 3 = 2 gives 1 along x (right) and 5 / 3 = 1 gives 0.5 along y (middle).
    int i = static_cast<int>(childAlignment);
    int part = axis == 0 ? i % 3 : i / 3;
    return part * 0.5f;
}

Vec2 LayoutGroup::ownSize() const {
    auto* rt = gameObject().getComponent<RectTransform>();
    return rt ? rt->size() : Vec2{};
}

Vec2 LayoutGroup::preferredSizeOf(const GameObject& o, const TextMetrics& metrics) {
    Vec2 s{};
    // The first enabled source wins: a group comes before a label, and the element's current size
    // is the last resort. With none of them the size stays zero.
    if (auto* group = o.getComponent<LayoutGroup>(); group && group->enabled())
        s = group->preferredSize(metrics);
    else if (auto* label = o.getComponent<Label>(); label && label->enabled())
        s = label->preferredSize(metrics);
    else if (auto* rt = o.getComponent<RectTransform>())
        s = rt->size();
    if (auto* le = o.getComponent<LayoutElement>(); le && le->enabled()) {
        // Each axis is overridden on its own, and 0 counts as a real size; only a negative value
        // leaves the measured one.
        if (le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}

Vec2 LayoutGroup::layoutSizeOf(const GameObject& o, const TextMetrics& metrics) {
    auto* rt = o.getComponent<RectTransform>();
    Vec2 s = rt ? rt->size() : Vec2{};
    auto* fitter = o.getComponent<ContentSizeFitter>();
    bool fitX = fitter && fitter->enabled() && fitter->horizontalFit == FitMode::PreferredSize;
    bool fitY = fitter && fitter->enabled() && fitter->verticalFit == FitMode::PreferredSize;
    // Asking for the preferred size here gives the parent the size the fitter aims for, even if
    // the fitter has not applied it yet. The measurement is skipped when neither axis is fitted.
    if (fitX || fitY) {
        Vec2 pref = preferredSizeOf(o, metrics);
        if (fitX) s.x = pref.x;
        if (fitY) s.y = pref.y;
    }
    if (auto* le = o.getComponent<LayoutElement>(); le && le->enabled()) {
        if (le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}

void HorizontalOrVerticalLayoutGroup::arrange(const TextMetrics& metrics) {
    // From here on, main runs along the row or column and cross runs across it, so one body serves
    // both directions.
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const Vec2 size = ownSize();
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const float innerMain = along(inner, main), innerCross = along(inner, cross);

    std::vector<RectTransform*> kids = layoutChildren();
    std::vector<Vec2> sizes(kids.size());
    float total = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // The cross size first: a wrapped label's height depends on its width.
        if (controlCross) kids[i]->setSizeAlong(cross, innerCross);
        sizes[i] = layoutSizeOf(kids[i]->gameObject(), metrics);
        if (controlCross) along(sizes[i], cross) = innerCross;
        total += along(sizes[i], main);
    }
    // Gaps lie only between children: three children have two.
    if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    // Expanding only adds space. With 320 inside, three children of 80 and a spacing of 10, total
    // is 260 and each child gets 20 more. Setting total to innerMain then leaves no leftover for
    // the alignment below.
    if (controlMain && expandMain && !kids.empty() && total < innerMain) {
        float share = (innerMain - total) / static_cast<float>(kids.size());
        for (Vec2& s : sizes)
            along(s, main) += share;
        total = innerMain;
    }
    // Without expansion the leftover is shared out by the alignment: 60 spare, centred, starts the
    // children 30 after the padding. The clamp makes children that are too long start at the
    // padding and overflow at the far end only.
    float pos = (vertical_ ? padding.top : padding.left) +
                std::max(0.0f, innerMain - total) * alignment(main);
    const float crossStart = vertical_ ? padding.left : padding.top;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Not clamped, unlike the main axis: a centred child of 120 in 100 gets -10 and sticks out
        // equally on both sides.
        float crossPos = crossStart + (innerCross - along(sizes[i], cross)) * alignment(cross);
        Vec2 offset = vertical_ ? Vec2{crossPos, pos} : Vec2{pos, crossPos};
        kids[i]->placeFromTopLeft(offset, sizes[i]);
        pos += along(sizes[i], main) + spacing;
    }
}

Vec2 HorizontalOrVerticalLayoutGroup::preferredSize(const TextMetrics& metrics) const {
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    float sum = 0, widest = 0;
    std::vector<RectTransform*> kids = layoutChildren();
    for (RectTransform* k : kids) {
        Vec2 s = layoutSizeOf(k->gameObject(), metrics);
        sum += along(s, main);
        widest = std::max(widest, along(s, cross));
    }
    // With no children the sums stay 0, and the result is the padding alone.
    if (!kids.empty()) sum += spacing * static_cast<float>(kids.size() - 1);
    Vec2 out;
    along(out, main) = sum;
    along(out, cross) = widest;
    return {out.x + padding.left + padding.right, out.y + padding.top + padding.bottom};
}

void GridLayoutGroup::gridShape(int n, Vec2 inner, int& columns, int& rows) const {
    // Both outputs are at least 1 on every path, so arrange can divide by them.
    columns = rows = 1;
    if (n <= 0) return;
    auto fitting = [](float room, float cell, float gap) {
        // A row of k cells has k - 1 gaps, so one gap is added to the room before dividing. For a
        // room of 320, cells of 100 and gaps of 10, 330 / 110 gives 3 columns, where 320 / 110
        // would give 2. The 0.001 absorbs rounding on exact fits, and a cell larger than the room
        // still gets one column.
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    // Rounds up so that a partly filled last line counts: 7 children in 3 columns need 3 rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            rows = ceilDiv(n, columns);
            break;
        case GridConstraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            columns = ceilDiv(n, rows);
            break;
        case GridConstraint::Flexible:
            if (startAxis == GridAxis::Horizontal) {
                // Capped at n so that a few children in a wide grid form a narrow block, which the
                // alignment can then move as a whole.
                columns = std::min(n, fitting(inner.x, cellSize.x, spacing.x));
                rows = ceilDiv(n, columns);
            } else {
                rows = std::min(n, fitting(inner.y, cellSize.y, spacing.y));
                columns = ceilDiv(n, rows);
            }
            break;
    }
}

void GridLayoutGroup::arrange(const TextMetrics&) {
    const Vec2 size = ownSize();
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    std::vector<RectTransform*> kids = layoutChildren();
    const int n = static_cast<int>(kids.size());
    int columns = 1, rows = 1;
    gridShape(n, inner, columns, rows);
    const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y};
    // The block is aligned as a whole, counting the empty cells of a partly filled last line.
    const Vec2 start{padding.left + (inner.x - block.x) * alignment(0),
                     padding.top + (inner.y - block.y) * alignment(1)};
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1 when filling rows. With 2 rows, it
        // lands in column 2 of row 0 when filling columns.
        int col = startAxis == GridAxis::Horizontal ? i % columns : i / rows;
        int row = startAxis == GridAxis::Horizontal ? i / columns : i % rows;
        Vec2 offset{start.x + col * (cellSize.x + spacing.x),
                    start.y + row * (cellSize.y + spacing.y)};
        kids[static_cast<std::size_t>(i)]->placeFromTopLeft(offset, cellSize);
    }
}

Vec2 GridLayoutGroup::preferredSize(const TextMetrics&) const {
    const Vec2 size = ownSize();
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const int n = static_cast<int>(layoutChildren().size());
    int columns = 1, rows = 1;
    gridShape(n, inner, columns, rows);
    // gridShape reports one cell even for no children. Resetting it leaves only the padding, and
    // the clamps below keep the gap count from becoming -1.
    if (n == 0) columns = rows = 0;
    Vec2 block{columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
               rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    Vec2 out{block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
    // A flexible grid fills its width with as many columns as fit: it keeps the width it has.
    if (constraint == GridConstraint::Flexible && startAxis == GridAxis::Horizontal) out.x = size.x;
    // The same along the other axis: the height decides how many rows fit, so it is an input here
    // and not a result.
    if (constraint == GridConstraint::Flexible && startAxis == GridAxis::Vertical) out.y = size.y;
    return out;
}

void ContentSizeFitter::Awake() {
    RectTransform::ensure(gameObject());
}

bool ContentSizeFitter::fit(const TextMetrics& metrics) {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return false;
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)
        return false;
    // Both axes come from this one measurement, taken before either is written.
    Vec2 pref = LayoutGroup::preferredSizeOf(gameObject(), metrics);
    Vec2 now = rt->size();
    bool changed = false;
    // The tolerance keeps rounding differences from being reported as a change.
    if (horizontalFit == FitMode::PreferredSize && std::fabs(now.x - pref.x) > 1e-4f) {
        rt->setSizeAlong(0, pref.x);
        changed = true;
    }
    if (verticalFit == FitMode::PreferredSize && std::fabs(now.y - pref.y) > 1e-4f) {
        rt->setSizeAlong(1, pref.y);
        changed = true;
    }
    return changed;
}

}  // namespace eng
