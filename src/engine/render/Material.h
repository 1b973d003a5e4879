#pragma once

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer;

// One look of a sprite renderer: its picture and tint. Objects that come in several looks
// (a crate in three woods) hold a list and give their renderer one.
struct Material {
    SpritePtr sprite;
    Color color;

    void applyTo(SpriteRenderer& renderer) const;
};

}  // namespace eng
