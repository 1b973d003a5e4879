#pragma once

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiGeometry.h"

namespace eng {

// Everything a graphic needs to put itself on the draw list.
struct UiDrawContext {
    DrawList& list;
    const TextMetrics& metrics;
    const UiProjection& projection;
    Mat4 localToWorld;  // the element's placement
    Rect localRect;     // the element's rectangle in its own space
    ScreenQuad quad;    // that rectangle on screen
    float alpha = 1;    // the canvas groups' alpha around the element

    // A point of the element's own space on screen.
    Vec2 toScreen(Vec2 local) const;
    // Pixels on screen per canvas unit at the element (vertical direction).
    float pixelScale() const;
};

// Something drawn for an element: an image or a label. One graphic per object.
class Graphic : public UiComponent {
public:
    Color color;                 // alpha included
    bool raycastTarget = false;  // catches touches: blocks the pointer for what lies below

    UiKind uiKind() const override { return UiKind::Graphic; }
    void Awake() override;

    // Sets the alpha at once, keeping the colour.
    void setAlpha(float a) { color.a = a; }
    // The colour a button tints this graphic with (white: none).
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // color x tint x the groups' alpha.
    Color drawColor(float groupAlpha) const;

    virtual void draw(const UiDrawContext& context) const = 0;

private:
    Color tint_;
};

}  // namespace eng
