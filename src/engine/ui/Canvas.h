#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Screen.h"
#include "engine/ui/UiComponent.h"

namespace eng {

class Scene;

enum class RenderMode {
    Overlay,  // drawn over everything; its rectangle is the screen
    World,    // placed in the world by its Transform and seen through the main camera
};

// Root of a screen interface. Only the outermost canvas of a hierarchy counts; a canvas inside
// another is an ordinary element of it.
//
// Overlay: the canvas's rectangle is the screen, one canvas unit is `scaleFactor` pixels and the
// world space of its elements is the screen in pixels (an element's Transform position is where
// it is on screen). With a reference resolution the scale follows the screen, blending the width
// and height ratios by `matchWidthOrHeight` (1: the height decides), so a layout authored for
// 1080x1920 fills a 540x960 window at scale 0.5. Overlay canvases should be root objects.
//
// World: the canvas's Transform places it in the world (its scale says how large a canvas unit
// is in world units, e.g. 0.01) and its RectTransform's sizeDelta is its size in canvas units.
class Canvas : public UiComponent {
public:
    RenderMode renderMode = RenderMode::Overlay;
    int sortingOrder = 0;  // overlay canvases: higher ones are drawn and hit first
    float scaleFactor = 1;
    Vec2 referenceResolution{0, 0};  // both above 0: scaleFactor follows the screen
    float matchWidthOrHeight = 1;    // 0: match the width, 1: match the height
    // The whole reference rectangle stays on screen: the smaller of the two ratios decides
    // (a taller phone gets more height, a tablet more width); matchWidthOrHeight is unused.
    bool expand = false;

    UiKind uiKind() const override { return UiKind::Canvas; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The overlay canvas on this object when it is a root one (null otherwise).
    static Canvas* overlayRootOn(const GameObject& object);
    // Outermost canvas on or above the object (null: not in a screen interface).
    static Canvas* rootOf(const GameObject& object);
    bool isRoot() const;
    // Live root canvases of a scene, in creation order.
    static std::vector<Canvas*> roots(const Scene& scene);
    // Creation order, for canvases of the same sortingOrder (later ones on top).
    long long serial() const { return serial_; }

    // Overlay: fits the rectangle to the screen and recomputes the scale. World: nothing. The
    // layout pass does it every frame; a size or screen position asked for in between fits the
    // canvas first (so a canvas switched to World right after being added is never moved).
    void refresh(const Screen& screen);
    // The same with the current engine's screen.
    void refresh();
    // The scale a reference resolution gives for a screen.
    static float scaleFor(Vec2 referenceResolution, float matchWidthOrHeight, const Screen& screen);
    static float expandScaleFor(Vec2 referenceResolution, const Screen& screen);

private:
    long long serial_ = 0;
    std::size_t enabledIndex_ = 0;  // its place in the list of enabled canvases
};

// Alpha and interactivity for a whole subtree. Alphas multiply down the tree (unless a group
// ignores its parents); a non-interactable group keeps presses and clicks from every element in
// it; blocksRaycasts false makes the subtree invisible to the pointer.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    UiKind uiKind() const override { return UiKind::Group; }
    void Awake() override;

    // Whether the groups around an object let it be pressed and clicked.
    static bool allowsInteraction(const GameObject& object);
    // Product of the groups' alphas around an object.
    static float alphaOf(const GameObject& object);
};

// Clips drawing and pointer hits of its children to its own rectangle (scroll view viewports).
class RectMask : public UiComponent {
public:
    UiKind uiKind() const override { return UiKind::Mask; }
    void Awake() override;
};

}  // namespace eng
