/*
 * Collects the UI components of an object in one pass and uses them to lay out canvases. Each root
 * canvas is refreshed against the screen, then its objects are walked depth first, a parent before
 * its children. Every object hands its final size and pivot down as the frame in which its
 * children are placed, so its own arranging and fitting must be finished before the walk descends.
 */
#include "engine/ui/UiTree.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace eng {

// The first live component of a kind wins and later duplicates are ignored. The static casts rely
// on uiKind() matching the real class, so a class reporting the wrong kind would be cast to the
// wrong type.
UiParts UiParts::of(const GameObject& object) {
    UiParts p;
    for (const auto& c : object.components()) {
        auto* ui = dynamic_cast<UiComponent*>(c.get());
        if (!ui || !ui->alive()) continue;
        UiKind kind = ui->uiKind();
        // Handled before the enabled test because a rectangle counts even when disabled.
        if (kind == UiKind::Rect) {
            if (!p.rect) p.rect = static_cast<RectTransform*>(ui);
            continue;
        }
        if (!ui->enabled()) continue;
        switch (kind) {
            case UiKind::Canvas:
                if (!p.canvas) p.canvas = static_cast<Canvas*>(ui);
                break;
            case UiKind::Group:
                if (!p.group) p.group = static_cast<CanvasGroup*>(ui);
                break;
            case UiKind::Graphic:
                if (!p.graphic) p.graphic = static_cast<Graphic*>(ui);
                break;
            case UiKind::Button:
                if (!p.button) p.button = static_cast<Button*>(ui);
                break;
            case UiKind::Slider:
                if (!p.slider) p.slider = static_cast<Slider*>(ui);
                break;
            case UiKind::Layout:
                if (!p.layout) p.layout = static_cast<LayoutGroup*>(ui);
                break;
            case UiKind::Fitter:
                if (!p.fitter) p.fitter = static_cast<ContentSizeFitter*>(ui);
                break;
            case UiKind::Mask:
                if (!p.mask) p.mask = static_cast<RectMask*>(ui);
                break;
            case UiKind::Scroll:
                if (!p.scroll) p.scroll = static_cast<ScrollView*>(ui);
                break;
            case UiKind::Rect:
                break;
        }
    }
    return p;
}

bool UiParts::catchesPointer() const {
    return (graphic && graphic->raycastTarget) || button || scroll;
}

namespace {

void layoutNode(GameObject& o, const RectTransform::ParentRect& parent,
                const TextMetrics& metrics) {
    UiParts p = UiParts::of(o);
    if (p.rect) p.rect->applyIn(parent);
    if (p.button) p.button->applyTint();
    if (p.slider) p.slider->refresh();
    if (p.layout) p.layout->arrange(metrics);
    // When fit() reports true the group is arranged a second time, since the first arrangement was
    // made before the fit.
    if (p.fitter && p.fitter->fit(metrics) && p.layout) p.layout->arrange(metrics);
    RectTransform::ParentRect mine;
    if (p.rect) {
        // Read after fitting, so children see the fitted size. An object without a rectangle
        // passes on a default ParentRect instead of its parent's.
        mine.size = p.rect->sizeIn(parent);
        mine.pivot = p.rect->pivot();
    }
    // Inactive branches are skipped and keep the placement they had.
    for (GameObject* child : o.children())
        if (child->alive() && child->activeInHierarchy()) layoutNode(*child, mine, metrics);
}

}  // namespace

void UiLayout::layoutCanvas(Canvas& canvas, const Screen& screen, const TextMetrics& metrics) {
    canvas.refresh(screen);
    // The root has no parent node in this walk, so its frame comes from its own rectangle, or is a
    // default one.
    RectTransform* rt = canvas.gameObject().getComponent<RectTransform>();
    layoutNode(canvas.gameObject(), rt ? rt->parentRect() : RectTransform::ParentRect{}, metrics);
}

void UiLayout::run(Scene& scene, const Screen& screen, const TextMetrics& metrics) {
    for (Canvas* c : Canvas::roots(scene))
        layoutCanvas(*c, screen, metrics);
}

}  // namespace eng
