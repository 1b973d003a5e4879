/*
 * Holds what graphics share: mapping element points to the screen, measuring pixels per unit, and
 * mixing the drawn colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace eng {

Vec2 UiDrawContext::toScreen(Vec2 local) const {
    Vec2 s;
    projection.toScreen(localToWorld.transformPoint({local.x, local.y, 0}), s);
    return s;
}

float UiDrawContext::pixelScale() const {
    // An edge 50 units high and 100 pixels long gives 2. Nearly flat rectangles measure a one-unit
    // step instead of dividing by almost zero.
    if (localRect.h > 1e-4f) {
        Vec2 a = quad.corners[0], b = quad.corners[3];
        return (b - a).length() / localRect.h;
    }
    Vec2 a = toScreen({0, 0}), b = toScreen({0, 1});
    return (b - a).length();
}

void Graphic::Awake() {
    RectTransform::ensure(gameObject());
}

Color Graphic::drawColor(float groupAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b,
            color.a * tint_.a * groupAlpha};
}

}  // namespace eng
