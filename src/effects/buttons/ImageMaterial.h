#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace smokestack {

// How an image is drawn, put on it as a whole: the sprite and the colour (a greyed look, a
// "sold out" picture). A material without a sprite keeps the image's own sprite.
class ImageMaterial : public Asset {
public:
    ImageMaterial() = default;
    ImageMaterial(eng::SpritePtr sprite, eng::Color color)
        : sprite(std::move(sprite)), color(color) {}

    eng::SpritePtr sprite;   // null: the image's own sprite (or spritePath when given)
    std::string spritePath;  // art under the content folder, loaded on first use
    eng::Color color;

    // The sprite to draw: `sprite`, else the one at spritePath, else null.
    eng::SpritePtr resolvedSprite() const;

private:
    mutable eng::SpritePtr loaded_;
};
using ImageMaterialPtr = std::shared_ptr<const ImageMaterial>;

}  // namespace smokestack
