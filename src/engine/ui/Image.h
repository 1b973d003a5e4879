#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // nine pieces: the borders keep their size, the middle stretches
    Filled,  // only the fillAmount part is drawn
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Start: the left edge (horizontal), the bottom (vertical) or the top
// (radial). Radial fills sweep from the middle of that edge round the centre.
enum class FillOrigin { Start, Left, Right, Bottom, Top };

// Edges of a sliced sprite, in the sprite's own units (its natural size).
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// A sprite (or a plain colour when there is none) over the element's rectangle.
class Image : public Graphic {
public:
    SpritePtr sprite;  // null: a solid rectangle of the colour
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // fit the sprite's proportions inside the rectangle
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool fillClockwise = true;  // radial fills
    float fillAmount = 1;       // 0..1, Filled images only
    SliceBorder sliceBorder;
    float sliceScale = 1;  // canvas units per sprite unit for the borders

    void draw(const UiDrawContext& context) const override;

private:
    // The sprite's own size (its part of a sheet), for proportions and slice borders.
    Vec2 naturalSize() const;
    Rect fittedRect(const Rect& r) const;
    void drawSliced(const UiDrawContext& c, const Rect& r, Color color) const;
    void drawFilled(const UiDrawContext& c, const Rect& r, Color color) const;
    void drawRadial(const UiDrawContext& c, const Rect& r, float amount, Color color) const;
};

}  // namespace eng
