#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "economy/ResourcesManager.h"
#include "rewards/BoostData.h"

namespace smokestack {

class BoostButtonProfit;
class BoostButtonWarp;
class Consumable;
class IEffect;
class Variable;

// The offers of the boost shop, in display order, and what their purchases act on.
class BoostShopData : public Asset {
public:
    static constexpr int WARP_BITS = 10;       // coins flying into the counter after a warp
    static constexpr float WARP_SPREAD = 150;  // how far they spread first

    std::vector<ProfitBoostData> profitBoostData;
    std::vector<WarpBoostData> warpBoostData;
    std::shared_ptr<Consumable> currency;      // what every offer costs
    std::shared_ptr<Variable> profitVariable;  // the variable profit boosts multiply
    std::string profitKey;                     // the one key of every profit boost
    bool canAddTime = true;                    // a purchase while one runs adds its time
    ResourcesManager::Type warpResource = ResourcesManager::Type::Money;  // what warps pay

    // What a button's purchase does, reading the offer through the button: the price from the
    // currency, then the timed multiplier.
    std::shared_ptr<IEffect> ProfitPurchase(BoostButtonProfit& button) const;
    // The price, then the warp's earnings into the warp resource, the counter catching up as
    // the coins of a burst from the button land in it.
    std::shared_ptr<IEffect> WarpPurchase(BoostButtonWarp& button) const;

    // The lowest price of a profit boost (0 without any).
    double CheapestProfitBoost() const;
};

}  // namespace smokestack
