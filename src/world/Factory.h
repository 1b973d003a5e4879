#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "core/IUpdateable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "persistence/PersistentType.h"
#include "values/IValue.h"
#include "world/Subscriptions.h"

namespace eng {
class SpriteRenderer;
}

namespace smokestack {

namespace content {
class Content;
}

class CEO;
class Consumable;
class FactoryData;
class FactoryIncrementalStat;
class FactoryTemplate;
class Floor;
class IncrementalStat;
class Lot;
class SettableValue;
class StorageContainer;
class TemporaryValue;
class Variable;

// The building on a bought lot: its floors, its storage, the zoning limit every fifth floor,
// the building and zoning waits, one manager slot, and its own per-lot copies of the number
// assets that describe it. Every lot template holds one; the lot shows it only while a factory
// is built there. It is advanced by the main loop during the offline catch-up only.
class Factory : public eng::Component, public IUpdateable, public IResettable {
public:
    static constexpr float GROUND_FLOOR_HEIGHT = 2.6f;
    static constexpr float FLOOR_HEIGHT = 1.76f;
    static constexpr float TOP_FLOOR_HEIGHT = 1.0f;
    static constexpr double VALUE_BASE = 1000.0;
    static constexpr double VALUE_EARNINGS_MULTIPLIER = 100.0;
    static constexpr int ZONING_FLOOR_COUNT = 5;
    static constexpr int ZONINGS_PER_LOT = 2;
    static constexpr const char* CURRENT_CEO_KEY = "CurrentCEO";

    // Scene parts, filled in by the template.
    eng::PrefabPtr floorTemplate;
    eng::Ref<eng::GameObject> floorsContainer;
    eng::Ref<eng::GameObject> ceilingContainer;
    eng::Ref<eng::GameObject> topFloorContainer;
    eng::Ref<eng::GameObject> storageContainer;
    eng::Ref<eng::GameObject> storageFallSpawner;
    eng::Ref<eng::GameObject> storageFallBox;
    eng::Ref<eng::SpriteRenderer> ceoBody;
    eng::Ref<eng::GameObject> ceoUI;
    eng::Ref<eng::GameObject> zoningLimitGO;
    eng::Ref<eng::GameObject> zoningLockedGO;
    eng::Ref<eng::GameObject> zoningWaitingGO;
    eng::Ref<eng::GameObject> newFloorBtnGO;
    eng::Ref<eng::GameObject> ageTokenSpawner;
    eng::PrefabPtr storeTextFX;
    eng::PrefabPtr storageStoreTextFX;
    eng::Ref<eng::GameObject> finger;
    eng::Ref<eng::GameObject> newRVFloor;

    // Number assets. Init replaces the ones marked "copy" by per-lot copies.
    std::shared_ptr<FactoryIncrementalStat> floorCountStat;  // copy
    std::shared_ptr<SettableValue> storageValue;             // copy
    std::shared_ptr<TemporaryValue> storageFilling;          // copy
    IValuePtr storageFillingMaxTime;
    std::shared_ptr<FactoryIncrementalStat> storageCollectStat;  // copy
    std::shared_ptr<IncrementalStat> globalMultiplierStat;       // copy
    std::shared_ptr<IncrementalStat> zoningUnlockStat;           // shared by every factory
    std::shared_ptr<TemporaryValue> zoningWaiting;               // copy
    std::shared_ptr<SettableValue> zoningLevelsRequested;        // copy
    std::shared_ptr<Variable> speedMultiplier;                   // copy
    std::shared_ptr<Variable> pricesMultiplier;                  // copy
    std::shared_ptr<Variable> costsMultiplier;                   // copy
    IValuePtr lotPricesMultiplier;
    IValuePtr lotCostsMultiplier;
    std::shared_ptr<Variable> buildingWaitingMultiplier;
    std::shared_ptr<Variable> zoningWaitingMultiplier;
    IValuePtr storageFillingTime;
    std::shared_ptr<Consumable> money;  // absent: the resources manager's money

    // Where the copies and the floor definitions are read from. Without content the copies are
    // plain copies and each floor template must bring its own stat.
    content::Content* content = nullptr;
    std::shared_ptr<const FactoryTemplate> templateData;

    std::vector<eng::PrefabPtr> products;
    std::shared_ptr<FactoryData> factoryData;
    std::vector<eng::Ref<Floor>> floors;
    Handlers OnValueChanged;  // the factory's numbers changed
    eng::Event<> OnUpgrade;   // a floor stat changed
    int videosToWatchToUnlockNewFloor = 2;
    bool showRVButton = false;

    // Properties.
    int floorCount() const;
    Floor* LastUnlockedFloor() const;
    float TotalHeight() const;
    Lot* lot() const;
    int lotIndex() const;
    int overallLotIndex() const;
    StorageContainer* storageCont() const { return storageCont_.get(); }
    bool OnlyOffline() const override { return true; }
    std::string currentCEOKey() const;
    const std::string& currentCEOId();
    CEO* currentCEO();
    Consumable* moneyResource() const;

    void Init();
    void InitFactory(const std::shared_ptr<FactoryData>& data);
    void InitNewlyBuilt();
    void UpdateFloorCount();
    void OnNewFloorUnlocked();
    void BuyingNewFloor();
    void BuyZoning();
    void CheckRVFloor();
    bool CanShowFirstInterstitial() const;
    bool IsComplete() const;
    void LogFloorCount();
    Floor* GetFloor(int index) const;
    eng::PrefabPtr GetProduct(int floorIndex) const;
    double GetStorageCollectRate() const;
    double CalculateEarnings(bool overrideFullStorage, bool includingSpeeders) const;
    // 100 s of earnings plus 1000.
    double CalculateValue() const;
    // What the floors bought above the first cost at today's prices.
    double FloorsPrice() const;
    // What a sale pays: the value, but never more than the floors cost, so a factory built for
    // nothing sells for nothing and build-and-sell makes no money.
    double SaleValue() const;
    void Reset() override;
    void Advance(double deltaTime, bool offline) override;
    void CollectStorage(double multiplier);
    void PopStorageFallBox();
    void CheckUpgrade();
    void SetVideosToWatchToUnlockNewFloor(int n);
    void SetShowRVButton(bool v);

    // A per-lot copy of `source` whose key is the source's key, then `suffix`, then "_" and the
    // lot index (read again from content when the source is a content asset, so its references
    // to other assets stay as authored). With subscribeValueChanged a change of the copy raises
    // OnValueChanged.
    template <class T>
    std::shared_ptr<T> InstantiateScriptableValue(const std::shared_ptr<T>& source,
                                                  const std::string& suffix,
                                                  bool subscribeValueChanged) {
        if (!source) return nullptr;
        const std::string key = source->preferencesKey + suffix + "_" + std::to_string(lotIndex());
        auto copy = std::dynamic_pointer_cast<T>(copyFromContent(*source, key));
        if (!copy) {
            copy = std::make_shared<T>(*source);
            copy->preferencesKey = key;
        }
        if (subscribeValueChanged) joinCopy(copy, copy->OnValueChanged());
        return copy;
    }
    // Replaces `asset` by its per-lot copy (key + "_" + lot index).
    template <class T>
    void InstantiateScriptableValue(std::shared_ptr<T>& asset, bool subscribeValueChanged) {
        asset = InstantiateScriptableValue(asset, "", subscribeValueChanged);
    }

    // Manager slot, by manager id.
    void AssignCEO(const std::string& ceoId);
    void UnassignCEO();
    void UpdateCEOHead();

    void Awake() override;
    void OnDestroy() override;

private:
    // Creation steps (also run by Init when the object was created inactive).
    void ensureCreated();
    // Replaces the copied fields by per-lot copies, all at once so that references among
    // them point at each other.
    void makeCopies();
    void destroyFloors();
    // True when `asset` is one of the content's assets (not a copy, not made by code).
    bool isContentAsset(const Asset& asset) const;
    // A fresh copy of a content asset under `key`, or null when it is not from content.
    std::shared_ptr<Authored> copyFromContent(const Asset& source, const std::string& key);
    // A change of `list` (a copy's) raises OnValueChanged.
    void joinCopy(const std::shared_ptr<void>& owner, Handlers& list);
    void addFloor(int index);
    void setVisible(const eng::Ref<eng::GameObject>& object, bool visible);

    struct StepEarnings {
        bool overrideFullStorage;
        double value;
    };
    mutable std::optional<StepEarnings> stepEarnings_;  // set during an offline step only
    bool created_ = false;
    bool initialised_ = false;
    eng::Ref<StorageContainer> storageCont_;
    mutable eng::Ref<Lot> lot_;
    std::unique_ptr<PersistentString> currentCEOId_;
    Subscriptions subscriptions_;
};

}  // namespace smokestack
