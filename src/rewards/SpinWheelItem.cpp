/*
 * Fills one wheel segment from its reward data; an empty icon path clears the sprite instead of
 * asking the library for one.
 */
#include "rewards/SpinWheelItem.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/SpinWheelRewardData.h"

namespace smokestack {

void SpinWheelItem::Init(const SpinWheelRewardData& data) {
    if (eng::Image* image = iconImg.get())
        image->sprite = data.icon.empty() ? nullptr : eng::SpriteLibrary::shared().get(data.icon);
    amountLbl.setText(data.amount);
}

}  // namespace smokestack
