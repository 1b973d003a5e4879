#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "values/IText.h"

namespace eng {
class Image;
}

namespace smokestack {

struct SpinWheelRewardData;

// One segment of the spin wheel: its icon and its amount label.
class SpinWheelItem : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    IText amountLbl;

    void Init(const SpinWheelRewardData& data);
};

}  // namespace smokestack
