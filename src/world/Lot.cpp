/*
 * A lot combines two facts, the row's lots-count stat and its own stored factory index, into what
 * is visible. Init has to run first: it sets the lot's index and creates the stored value, and
 * until then FactoryIndex gives -1. Building and selling write the index and then call
 * UpdateState, which works out hasFactory, the buttons and the factory's active state from
 * scratch. A change of the stat leads to the same refresh.
 */
#include "world/Lot.h"

#include "core/SoundCues.h"
#include "economy/Consumable.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "persistence/DataManager.h"
#include "persistence/StoredRange.h"
#include "progression/AgesManager.h"
#include "values/IncrementalStat.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/LotsContainer.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

void setVisible(const eng::Ref<eng::GameObject>& object, bool visible) {
    if (eng::GameObject* o = object.get())
        if (o->activeSelf() != visible) o->setActive(visible);
}

}  // namespace

IncrementalStat* Lot::lotsCountStat() const {
    LotsContainer* container = LotsContainer::instance();
    return container ? container->lotsCountStat.get() : nullptr;
}

void Lot::Awake() {
    LotsContainer* container = LotsContainer::instance();
    if (!container || !container->lotsCountStat) return;
    // Held weakly so that OnDestroy unsubscribes from this very stat, even if the container is
    // gone by then, without keeping the stat alive.
    subscribedStat_ = container->lotsCountStat;
    auto life = lifeToken();
    statHandler_ = container->lotsCountStat->OnValueChanged().add([life, this] {
        if (life->alive) UpdateState();
    });
}

void Lot::OnDestroy() {
    if (auto stat = subscribedStat_.lock()) stat->OnValueChanged().remove(statHandler_);
}

int Lot::FactoryIndex() {
    if (!factoryIndex_) return -1;
    const int index = factoryIndex_->value();
    // A stored index outside the catalogue (one that shrank between versions, a damaged store)
    // is no factory.
    FactoriesManager* catalogue = FactoriesManager::instance();
    // With no catalogue there is no range to check, so the stored number goes out as it is and
    // callers must check it themselves.
    if (!catalogue) return index;
    const int size = static_cast<int>(catalogue->factories().size());
    // With 5 catalogue entries the range is -1 to 4, so a stored 7 reads as -1.
    return storedOrNone(factoryIndex_->key(), index, -1, size - 1, -1);
}

void Lot::Init(int index) {
    lotIndex = index;
    FactoriesManager* catalogue = FactoriesManager::instance();
    overallLotIndex = index + (catalogue ? catalogue->pastAgesFactoriesCount() : 0);
    // The key contains lotIndex, which must be set before: lot 2 stores under "LotFactoryIndex_2",
    // with -1 as the default.
    factoryIndex_ =
        std::make_unique<PersistentInt>(eng::format("{0}_{1}", FACTORY_INDEX_KEY, lotIndex), -1);
    if (Factory* f = factory.get()) f->Init();
    UpdateState();
}

void Lot::UpdateState() {
    IncrementalStat* stat = lotsCountStat();
    const int count = stat ? WholeNumber(stat->Value()) : 0;
    // Lots count as bought from the left: a count of 3 means lots 0, 1 and 2.
    const bool bought = lotIndex < count;

    FactoriesManager* catalogue = FactoriesManager::instance();
    const int index = FactoryIndex();
    const int catalogueSize = catalogue ? static_cast<int>(catalogue->factories().size()) : 0;
    // This second range check matters without a catalogue: the size is then 0 and hasFactory
    // false, which also keeps the null catalogue from being used further down.
    hasFactory = index >= 0 && index < catalogueSize;

    setVisible(sellBtn, bought && hasFactory);
    setVisible(buyBtn, !bought);
    setVisible(buildBtn, bought && !hasFactory);
    Factory* f = factory.get();
    // The factory gets its definition before it is activated below.
    if (hasFactory && f) f->InitFactory(catalogue->factories()[index]);
    if (f) {
        const bool active = bought && hasFactory;
        if (f->gameObject().activeSelf() != active) f->gameObject().setActive(active);
    }
}

void Lot::SetFactory(int index) {
    if (world_calls::tutorialFlag("firstFactory"))
        world_calls::setTutorialFlag("secondFactory");
    else
        world_calls::setTutorialFlag("firstFactory");
    if (factoryIndex_) factoryIndex_->SetValue(index);

    // An overall lot index of 12 gives level 121.
    const int level = overallLotIndex * 10 + 1;
    DataManager::saveData.level = level;
    world_calls::levelStart(level);
    AgesManager* ages = AgesManager::instance();
    const int age = ages ? ages->CurrentAgeNumber() : 0;
    world_calls::logEvent("BuildFactory", {{"Age", static_cast<double>(age + 1)},
                                           {"Lot", static_cast<double>(lotIndex + 1)},
                                           {"Factory", static_cast<double>(index)}});
    // Handlers run before UpdateState: FactoryIndex already gives the new index, while hasFactory
    // still has its earlier value.
    OnFactoryBuilt.raise(lotIndex, index);
    playSound(sound_cues::BUY);
    UpdateState();
    // Comes after UpdateState, which has passed the catalogue definition to the factory.
    if (Factory* f = factory.get()) f->InitNewlyBuilt();
}

void Lot::SellFactory() {
    Factory* f = factory.get();
    if (f) {
        Consumable* credit = money ? money.get() : f->moneyResource();
        // The sale value is read before the factory is reset below, while it still has its state.
        if (credit) credit->Increment(f->SaleValue(), true);
    }
    if (factoryIndex_) factoryIndex_->SetValue(-1);
    if (f) f->Reset();
    UpdateState();
    OnFactorySold.raise();
}

void Lot::Reset() {
    // The buttons and hasFactory are not refreshed here; the container's Reset discards its lots
    // afterwards and creates new ones.
    if (factoryIndex_) factoryIndex_->Reset();
    if (Factory* f = factory.get()) f->Reset();
}

}  // namespace smokestack
