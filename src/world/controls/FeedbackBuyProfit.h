#pragma once

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace smokestack {

// A burst of gems when the player has enough diamonds for a profit boost: the items come out of
// this object and fade back into it.
class FeedbackBuyProfit : public eng::Component {
public:
    static constexpr int ITEMS = 10;
    static constexpr float DISTANCE = 150;
    static constexpr float TIME_OUT = 0.3f;
    static constexpr float TIME_IN = 0.2f;
    static constexpr float TIME_IN_BETWEEN = 0.05f;

    // Set for the next gem burst, which fades its items instead of flying them (the burst
    // clears it when done).
    static inline bool profitFeedback = false;

    eng::PrefabPtr itemTemplate;
    IValuePtr value;  // the cheapest profit boost, in diamonds

    void Feedback();
};

}  // namespace smokestack
