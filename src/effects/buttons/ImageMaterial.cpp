/*
 * Picks the sprite to draw; a path lookup that yields null is repeated on the next call.
 */
#include "effects/buttons/ImageMaterial.h"

#include "engine/render/SpriteLibrary.h"

namespace smokestack {

eng::SpritePtr ImageMaterial::resolvedSprite() const {
    if (sprite) return sprite;
    if (!loaded_ && !spritePath.empty()) loaded_ = eng::SpriteLibrary::shared().get(spritePath);
    return loaded_;
}

}  // namespace smokestack
