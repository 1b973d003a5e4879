#include "world/controls/FeedbackBuyProfit.h"

#include "core/GameHooks.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"

namespace smokestack {

void FeedbackBuyProfit::Feedback() {
    ResourcesManager* resources = ResourcesManager::instance();
    const double diamonds = resources && resources->diamonds ? resources->diamonds->value() : 0;
    if (valueOr(value, 0) > diamonds) return;
    profitFeedback = true;
    RewardBurstRequest burst;
    burst.bitTemplate = itemTemplate;
    burst.count = ITEMS;
    burst.origin = &gameObject();
    burst.target = &gameObject();
    burst.distance = DISTANCE;
    burst.timeOut = TIME_OUT;
    burst.timeIn = TIME_IN;
    burst.timeInBetween = TIME_IN_BETWEEN;
    // The burst itself comes with the reward bursts; until then the flag is cleared at once.
    if (GameHooks::rewardBurst)
        GameHooks::rewardBurst(burst);
    else
        profitFeedback = false;
}

}  // namespace smokestack
