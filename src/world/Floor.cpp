/*
 * Runs one floor: it prices the floor's worker, reports its earnings and turns its speed into
 * products. Init must come first, as it takes the product template, makes the stat and speed, and
 * starts the press clock. From then on Update compares game time with lastPress and spawns a
 * product when an interval has passed, taking one from the pool before building a new one. The
 * new-features switch makes the worker a condition for both production and earnings.
 */
#include "world/Floor.h"

#include <cmath>

#include "core/GameManager.h"
#include "economy/Consumable.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "values/Accessors.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/IncrementalStatValues.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryTemplate.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/Product.h"
#include "world/Switches.h"
#include "world/WorkerSpeeder.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

double gameTime() {
    return eng::time().timeAsDouble();
}

void setVisible(const eng::Ref<eng::GameObject>& object, bool visible) {
    if (eng::GameObject* o = object.get())
        if (o->activeSelf() != visible) o->setActive(visible);
}

}  // namespace

Factory* Floor::factory() const {
    // The factory is looked up again on each call until one is found, then remembered.
    if (!factory_) factory_ = eng::Ref<Factory>(gameObject().getComponentInParent<Factory>(true));
    return factory_.get();
}

int Floor::index() const {
    return gameObject().siblingIndex();
}

double Floor::overallFloorIndex() const {
    Factory* f = factory();
    FactoriesManager* catalogue = FactoriesManager::instance();
    const int overallLot = f ? f->overallLotIndex() : 0;
    // Adds the floors counted before this lot to the floor's own position: offset 30 and index 4
    // give 34.
    return (catalogue ? catalogue->GetLotFloorOffset(overallLot) : 0) + index();
}

double Floor::LastPressSpeed() const {
    // A speed read in this frame or the one before is reused, so callers that run before this
    // floor's Update in a frame still get it without evaluating the formula again.
    if (speedReadFrame_ >= eng::time().frameCount() - 1) return speedRead_;
    return currentSpeed ? currentSpeed->Value() : 0;
}

double Floor::pressSpeed() const {
    return floorStat ? floorStat->GetSecondaryValue(0) : 0;
}

void Floor::ShowTapHint() {
    if (tutorial > 0 && !world_switches::newFeatures()) setVisible(fingerTap, true);
}

void Floor::Init(eng::PrefabPtr product) {
    // The tap hint waits for the tutorial to ask for it (ShowTapHint).
    productTemplate = std::move(product);
    workerSpeeder =
        eng::Ref<WorkerSpeeder>(gameObject().getComponentInChildren<WorkerSpeeder>(true));

    Factory* f = factory();
    const FactoryTemplate* definitions = f ? f->templateData.get() : nullptr;
    // The stat is made before the speed because the speed is built on it. A stat or speed that is
    // already set is kept.
    if (!floorStat && definitions && f->content)
        floorStat = definitions->MakeFloorStat(*f->content, *this);
    if (!currentSpeed) {
        if (definitions)
            currentSpeed = definitions->MakeFloorSpeed(f->content, *this, floorStat);
        else if (floorStat) {
            auto speed = std::make_shared<IncrementalStatSecondaryValue>();
            speed->incrementalStat = std::make_shared<Accessible<IIncrementalStat>>(floorStat);
            currentSpeed = speed;
        }
    }
    // The suffix is appended to whatever key is there, so Init may run only once per floor, and
    // after the floor has its final place among its siblings.
    if (floorStat)
        floorStat->preferencesKey +=
            eng::format("_Lot{0}_Floor{1}", f ? f->lotIndex() : 0, index());
    else
        eng::log::errorf("Floor {0} of lot {1} has no stat: it earns nothing", index(),
                         f ? f->lotIndex() : 0);

    // Starts the clock now, so the first product comes after a full interval.
    lastPress = gameTime();
    PriceAndIndex();
}

void Floor::PriceAndIndex() {
    Factory* f = factory();
    if (!f) return;
    FactoriesManager* catalogue = FactoriesManager::instance();
    const int past = catalogue ? catalogue->pastAgesFactoriesCount() : 0;
    const int k = index();
    // For example, with 1 past factory, lot 2 and floor 3 this is 1 + 10 + 20 + 3 = 34.
    INDEX = 1 + 10 * past + 10 * f->lotIndex() + k;
    if (k == 0) {
        LotsContainer* lots = LotsContainer::instance();
        workerPrice = lots && lots->lotsCountStat ? 1.5 * lots->lotsCountStat->Cost() : 0;
    } else {
        // On floor 1 of lot 0 with no past factories INDEX is 2, so the price is 1.5 * 2 * 1000 *
        // 2 = 6000.
        workerPrice = 1.5 * 2 * std::pow(10.0, INDEX + 1) * (k + 1);
    }
}

double Floor::WorkerPrice() {
    // The bottom floor's price follows the lot-count stat's current cost, so it is worked out
    // again on each call; other floors keep the one from PriceAndIndex.
    if (index() == 0) {
        LotsContainer* lots = LotsContainer::instance();
        workerPrice = lots && lots->lotsCountStat ? 1.5 * lots->lotsCountStat->Cost() : 0;
    }
    world_calls::setupBuyWorkerButton(*this, workerPrice);
    return workerPrice;
}

void Floor::SetHasWorker(bool v) {
    hasWorker = v;
    setVisible(silhouette, !v);
    setVisible(workerPriceGO, !v);
    UpdateWorker();
}

void Floor::SetVideosToWatchToUnlockWorker(int n) {
    videosToWatchToUnlockWorker = n;
    // No videos left means the worker is unlocked. A floor that already has one also goes this
    // way, and UpdateWorker then brings the count back to 0.
    if (n == 0 || hasWorker) {
        setVisible(workerPriceGO, false);
        SetHasWorker(true);
    }
}

void Floor::UpdateWorker() {
    setVisible(upgradeFloorButton, hasWorker);
    if (hasWorker) {
        // The call below comes back here through SetHasWorker, but with the count already 0, so
        // the recursion ends and the record is saved once.
        if (videosToWatchToUnlockWorker != 0) {
            SetVideosToWatchToUnlockWorker(0);
            world_calls::saveWorkerRecord();
        }
        if (eng::GameObject* figure = workerFigure.get()) figure->transform().setLocalScale(0.08f);
    } else if (eng::GameObject* figure = workerFigure.get()) {
        // The figure is hidden by scaling it to nothing; its object stays active.
        figure->transform().setLocalScale(0.0f);
    }
}

double Floor::GetEarnings(bool includingSpeeders) {
    // Asking for earnings also shows or hides the floor's labels under the new features, so this
    // is not a pure read.
    if (world_switches::newFeatures()) {
        if (!hasWorker) {
            setVisible(earnings, false);
            setVisible(starPanel, false);
            setVisible(starLevel, false);
            return 0;
        }
        setVisible(earnings, true);
        setVisible(starPanel, true);
        setVisible(starLevel, true);
    }
    if (!floorStat) return 0;
    WorkerSpeeder* speeder = workerSpeeder.get();
    const double m = includingSpeeders && speeder ? speeder->currentSpeedMultiplier : 1.0;
    // Price times presses per second times the speeder: 5 * 2 * 3 = 30. The speed comes from the
    // stat, not from currentSpeed.
    return floorStat->Value() * floorStat->GetSecondaryValue(0) * m;
}

void Floor::Update() {
    if (world_switches::newFeatures() && !hasWorker) {
        Factory* f = factory();
        Consumable* money = f ? f->moneyResource() : nullptr;
        const double amount = money ? money->value() : 0;
        // With no money the price is not even asked for, so WorkerPrice does not refresh the
        // button in that frame.
        world_calls::setBuyWorkerButtonInteractable(*this, amount != 0 && WorkerPrice() <= amount);
        return;
    }
    if (!currentSpeed) return;
    const double speed = currentSpeed->Value();
    speedReadFrame_ = eng::time().frameCount();
    speedRead_ = speed;
    // Written as a negation so that NaN stops here too; zero would otherwise be a divisor below.
    if (!(speed > 0)) return;
    const double now = gameTime();
    // At speed 4 the wait is 0.25 s. At most one product is made per frame, and time beyond the
    // interval is not carried over.
    if (now > lastPress + 1.0 / speed) {
        SpawnProduct();
        lastPress = now;
    }
}

void Floor::SpawnProduct() {
    eng::GameObject* at = spawnPos.get();
    Factory* f = factory();
    if (!productTemplate || !at || !f) return;
    Product* product = productPool_.Take(*productTemplate, *at);
    if (!product) {
        eng::GameObject& object = eng::scene().instantiate(*productTemplate, at);
        product = object.getComponent<Product>();
        if (!product) {
            eng::log::errorf("The product template {0} has no product", productTemplate->name);
            // A copy without a Product component could not be set up or pooled, so it is removed
            // at once.
            eng::scene().destroyImmediate(object);
            return;
        }
    }
    product->templateName = productTemplate->name;
    // KeepProduct files the product in the pool under this template.
    product->madeFrom = productTemplate.get();
    // The price is the stat's value at the moment of spawning.
    product->price = floorStat ? floorStat->Value() : 0;
    product->SetupProduct(*this, *f);
}

void Floor::KeepProduct(Product& product) {
    productPool_.Keep(product.gameObject(), product.madeFrom);
}

void Floor::OnDestroy() {
    productPool_.Clear();
}

void Floor::SmashPress() {
    SpawnProduct();
    // Restarts the interval, so the next automatic product is a full wait away.
    lastPress = gameTime();
}

void Floor::SmashAndReleasePress() {
    SpawnProduct();
    lastPress = gameTime();
}

}  // namespace smokestack
