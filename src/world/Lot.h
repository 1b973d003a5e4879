#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "persistence/PersistentType.h"
#include "values/IValue.h"

namespace eng {
class Button;
}

namespace smokestack {

class Consumable;
class Factory;
class IncrementalStat;
class LotsContainer;

// A plot of the row: first bought, then built on with one factory of the current age's
// catalogue, and maybe sold again.
class Lot : public eng::Component, public IResettable {
public:
    static constexpr const char* FACTORY_INDEX_KEY = "LotFactoryIndex";

    eng::Ref<eng::GameObject> buyBtn;
    eng::Ref<eng::Button> buyButton;    // for other components; the lot does not use it
    eng::Ref<eng::GameObject> sellBtn;  // may be absent
    eng::Ref<eng::GameObject> buildBtn;
    eng::Ref<Factory> factory;
    std::shared_ptr<Consumable> money;  // what a sale credits; absent: the factory's money
    int lotIndex = 0;
    int overallLotIndex = 0;
    bool hasFactory = false;
    eng::Ref<eng::GameObject> finger;

    // After a factory is built (lot index, catalogue index) and after one is sold.
    static inline eng::Event<int, int> OnFactoryBuilt;
    static inline eng::Event<> OnFactorySold;

    Factory* GetFactory() const { return factory.get(); }
    // The persisted catalogue index of the factory built here; -1: none.
    int FactoryIndex();

    void Init(int index);
    void UpdateState();
    void SetFactory(int index);
    void SellFactory();
    void Reset() override;

    void Awake() override;
    void OnDestroy() override;

private:
    IncrementalStat* lotsCountStat() const;

    std::unique_ptr<PersistentInt> factoryIndex_;
    std::weak_ptr<IncrementalStat> subscribedStat_;
    eng::EventId statHandler_ = 0;
};

}  // namespace smokestack
