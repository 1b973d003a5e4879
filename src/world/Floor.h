#pragma once

#include <limits>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "values/IValue.h"
#include "world/ProductPool.h"

namespace smokestack {

class Factory;
class IncrementalStatEmbedded;
class Product;
class WorkerSpeeder;

// One storey of a factory: a levelled stat (value = price of one product, first secondary
// value = press speed), a worker working the press, a conveyor taking its products to the
// storage, and a tap control that speeds it up for a while.
class Floor : public eng::Component {
public:
    eng::Ref<eng::GameObject> spawnPos;    // products appear here, as its children
    eng::Ref<eng::GameObject> collectPos;  // a product passing left of it is stored
    eng::PrefabPtr productTemplate;
    // The floor's own stat (inline): made from the factory template's definition at Init
    // unless the floor template brings one.
    std::shared_ptr<IncrementalStatEmbedded> floorStat;
    IValuePtr currentSpeed;  // products per second; default: the stat's secondary value 0
    eng::Ref<eng::GameObject> fingerTap;
    int tutorial = 0;  // > 0: show the tap hint
    eng::Ref<WorkerSpeeder> workerSpeeder;
    eng::Event<> OnButtonPress;  // one press stroke
    eng::Ref<eng::GameObject> upgradeFloorButton;
    eng::Ref<eng::GameObject> fingerUpgrade;
    eng::Ref<eng::GameObject> fingerSpwan;
    eng::Ref<eng::GameObject> fingerBuyWorker;
    eng::Ref<eng::GameObject> workerFigure;
    eng::Ref<eng::GameObject> rvWorker;
    eng::Ref<eng::GameObject> buyWorkerButton;
    bool showBuyButton = false;
    int INDEX = 0;  // global number of the floor for its worker price
    eng::Ref<eng::GameObject> silhouette;
    eng::Ref<eng::GameObject> earnings;
    eng::Ref<eng::GameObject> starPanel;
    eng::Ref<eng::GameObject> starLevel;
    eng::Ref<eng::GameObject> workerPriceGO;
    int videosToWatchToUnlockWorker = 1;
    bool hasWorker = true;
    double workerPrice = 0;
    double floorPrice = 0;
    double lastPress = std::numeric_limits<double>::lowest();  // game time of the last spawn

    // Position among the floors of the factory, from 0.
    int index() const;
    // The lot's floor offset plus index.
    double overallFloorIndex() const;
    double pressSpeed() const;
    // The speed the press ran at in this frame or the one before (the floor reads currentSpeed
    // every frame it works), else currentSpeed's number now: for the worker's animation, which
    // would otherwise read the whole speed again each frame.
    double LastPressSpeed() const;
    Factory* factory() const;

    void Init(eng::PrefabPtr product);
    // Shows the tap hint when it is still due (the first launch, the classic group).
    void ShowTapHint();
    void PriceAndIndex();
    double GetEarnings(bool includingSpeeders);
    void SpawnProduct();
    // A product at the end of its run: kept for the next press.
    void KeepProduct(Product& product);
    void SmashPress();
    void SmashAndReleasePress();
    void PressButton() { OnButtonPress.raise(); }
    void UpdateWorker();

    bool HasWorker() const { return hasWorker; }
    void SetHasWorker(bool v);
    int VideosToWatchToUnlockWorker() const { return videosToWatchToUnlockWorker; }
    void SetVideosToWatchToUnlockWorker(int n);
    // For floor 0 the price follows the next lot's price; it is also handed to the buy-worker
    // button.
    double WorkerPrice();
    void SetWorkerPrice(double price) { workerPrice = price; }
    double FloorPrice() const { return floorPrice; }
    void SetFloorPrice(double price) { floorPrice = price; }

    void Update() override;
    void OnDestroy() override;

private:
    mutable eng::Ref<Factory> factory_;
    ProductPool productPool_;
    int speedReadFrame_ = -2;  // frame of the last reading of currentSpeed by Update
    double speedRead_ = 0;
};

// Marks the lift of a floor template; no data, no behaviour.
class Lift : public eng::Component {};

}  // namespace smokestack
