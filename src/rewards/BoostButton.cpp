/*
 * Puts an offer's sprite on the button's image, or clears it for an empty name; the explicit
 * instantiations let the header leave this body out.
 */
#include "rewards/BoostButton.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace smokestack {

template <class BoostDataType>
void BoostButton<BoostDataType>::showIcon(const std::string& sprite) {
    if (eng::Image* image = iconImg.get())
        image->sprite = sprite.empty() ? nullptr : eng::SpriteLibrary::shared().get(sprite);
}

template class BoostButton<ProfitBoostData>;
template class BoostButton<WarpBoostData>;

}  // namespace smokestack
