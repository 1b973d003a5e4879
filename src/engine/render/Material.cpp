/*
 * Copies picture and tint; the renderer's size, tiling and sorting order stay.
 */
#include "engine/render/Material.h"

#include "engine/render/SpriteRenderer.h"

namespace eng {

void Material::applyTo(SpriteRenderer& renderer) const {
    renderer.sprite = sprite;
    renderer.color = color;
}

}  // namespace eng
