#pragma once

#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace smokestack {

class Consumable;
class IncrementalStat;
class Lot;

// The authored part of the lot row: the lots-count stat (its cost is the next lot's price) and
// the money a sale credits.
class LotsSettings : public Asset {
public:
    std::shared_ptr<IncrementalStat> lotsCountStat;
    std::shared_ptr<Consumable> money;
};

// The row of lots of the current age, one per catalogue entry, side by side along x, and the
// stat that says how many are bought.
class LotsContainer : public MonoSingleton<LotsContainer>, public IResettable {
public:
    static constexpr float SPACE_BETWEEN_LOTS = 6.0f;

    std::shared_ptr<IncrementalStat> lotsCountStat;
    eng::PrefabPtr lotTemplate;
    std::vector<eng::Ref<Lot>> lots;

    // Number of bought lots (the stat's value, truncated).
    int lotsCount() const;
    const std::vector<eng::Ref<Lot>>& Lots() const { return lots; }
    // The lot at an index, or null.
    Lot* GetLot(int index) const;
    int LotCount() const { return static_cast<int>(lots.size()); }

    void UpdateLots();
    void Reset() override;

    void OnAwake() override;
    void OnDestroy() override;

private:
    void destroyChildren();
};

}  // namespace smokestack
