/*
 * Frames a rectangle with eight images laid out from one table of anchors, sizes and pivots.
 * PlaceSides applies the table, first from Awake and later from Update when the rectangle's size
 * differs from the one last placed for. Update also copies the colour of the hole's own image to
 * the sides.
 */
#include "tutorial/UIHole.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

// An entry's index is also the index in allSides, so the two orders must match. With sideSize 1000
// the left side is 1000 wide, stretches over the hole's height, and its pivot x of 1 puts its
// right edge on the hole's left edge.
const std::array<UIHole::Positioning, 8> UIHole::positionings{{
    {{0, 0}, {0, 1}, {1, 0}, {1, 0.5f}},  // left
    {{0, 1}, {0, 1}, {1, 1}, {1, 0}},     // top-left
    {{0, 1}, {1, 1}, {0, 1}, {0.5f, 0}},  // top
    {{1, 1}, {1, 1}, {1, 1}, {0, 0}},     // top-right
    {{1, 0}, {1, 1}, {1, 0}, {0, 0.5f}},  // right
    {{1, 0}, {1, 0}, {1, 1}, {0, 1}},     // bottom-right
    {{0, 0}, {1, 0}, {0, 1}, {0.5f, 1}},  // bottom
    {{0, 0}, {0, 0}, {1, 1}, {1, 1}},     // bottom-left
}};

void UIHole::Awake() {
    if (!image) image = eng::Ref<eng::Image>(gameObject().getComponent<eng::Image>());
    PlaceSides();
}

void UIHole::PlaceSides() {
    for (std::size_t i = 0; i < allSides.size(); ++i) {
        eng::Image* side = allSides[i].get();
        if (!side) continue;
        const Positioning& p = positionings[i];
        auto& rt = eng::RectTransform::ensure(side->gameObject());
        rt.setAnchors(p.anchorMin, p.anchorMax);
        rt.setPivot(p.pivot);
        rt.setSizeDelta({p.sizeDelta.x * sideSize, p.sizeDelta.y * sideSize});
        rt.setAnchoredPosition({0, 0});
    }
}

void UIHole::Update() {
    // The sides hang on the hole's edges: a hole that moved or resized takes them along.
    if (const auto* rt = gameObject().getComponent<eng::RectTransform>()) {
        const eng::Vec2 size = rt->size();
        if (size.x != placedFor_.x || size.y != placedFor_.y) {
            placedFor_ = size;
            PlaceSides();
        }
    }
    const eng::Image* own = image.get();
    if (!own) return;
    for (const eng::Ref<eng::Image>& side : allSides)
        if (eng::Image* s = side.get()) s->color = own->color;
}

}  // namespace smokestack
