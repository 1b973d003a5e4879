/*
 * Builds the effects that a shop purchase applies. Each is a composite with the cost first and the
 * reward after it, and the amounts are values that read the button, so a built effect follows the
 * offer the button holds. The warp adds a burst of coins for show.
 */
#include "rewards/BoostShopData.h"

#include <algorithm>

#include "economy/Consumable.h"
#include "economy/EarnerEffects.h"
#include "economy/views/CashFly.h"
#include "economy/views/ResourceAccessors.h"
#include "economy/views/SceneObjectAccessors.h"
#include "effects/Composite.h"
#include "effects/Cost.h"
#include "rewards/BoostButtonValues.h"
#include "rewards/ProfitBoostEffect.h"
#include "values/Accessors.h"
#include "values/Adapters.h"
#include "values/Variable.h"

namespace smokestack {

std::shared_ptr<IEffect> BoostShopData::ProfitPurchase(BoostButtonProfit& button) const {
    auto cost = std::make_shared<Cost>(currency, ReadingButton<BoostButtonPrice>(button));
    auto boost = std::make_shared<ProfitBoostEffect>(
        std::make_shared<Accessible<Variable>>(profitVariable),
        ReadingButton<BoostButtonProfitMultiplier>(button),
        ReadingButton<BoostButtonProfitDuration>(button), profitKey, canAddTime);
    return std::make_shared<Composite>(EffectList{cost, boost});
}

std::shared_ptr<IEffect> BoostShopData::WarpPurchase(BoostButtonWarp& button) const {
    auto cost = std::make_shared<Cost>(currency, ReadingButton<BoostButtonPrice>(button));
    std::shared_ptr<Resource> target;
    // The resource is looked up while the effect is built, so the resources manager has to exist
    // by then; otherwise the target stays null.
    if (ResourcesManager* resources = ResourcesManager::instance())
        if (auto it = resources->resources.find(warpResource); it != resources->resources.end())
            target = it->second;
    auto earn =
        std::make_shared<EarnResource>(target, ReadingButton<BoostButtonWarpEarnings>(button));
    // Belongs with the burst built below: the counter waits for the coins to land instead of
    // jumping at once.
    earn->delayedDisplay = true;
    auto coins = std::make_shared<CashFly>();
    auto bit = std::make_shared<ResourceBitTemplate>();
    bit->resource = warpResource;
    coins->bitTemplate = bit;
    // The number of coins is fixed, whatever the warp earns.
    coins->count = std::make_shared<AbsoluteValue>(WARP_BITS);
    coins->origin = std::make_shared<FixedSceneObject>(&button.gameObject());
    auto counter = std::make_shared<ResourceDisplay>();
    counter->resource = warpResource;
    coins->target = counter;
    coins->distance = WARP_SPREAD;
    coins->resource = target;
    return std::make_shared<Composite>(EffectList{cost, earn, coins});
}

double BoostShopData::CheapestProfitBoost() const {
    if (profitBoostData.empty()) return 0;
    // Starts from a real price, because a start at 0 would win every comparison: prices 5, 3 and 8
    // give 3, not 0.
    double cheapest = profitBoostData.front().price;
    for (const auto& offer : profitBoostData)
        cheapest = std::min(cheapest, offer.price);
    return cheapest;
}

}  // namespace smokestack
