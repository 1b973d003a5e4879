/*
 * Buys a floor's worker, taps its press, or tells whether the floor works. Each method resolves
 * the floor again through the accessor and accepts a null one, since nothing is kept between
 * IsReady and Apply. Once the worker is there, neither the purchase nor the tap is ready.
 */
#include "app/autoplay/FloorActions.h"

#include "economy/Consumable.h"
#include "world/AccessorBases.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/Switches.h"
#include "world/WorkerSpeeder.h"
#include "world/WorldCalls.h"
#include "world/controls/BuyWorkerButton.h"

namespace smokestack {

namespace {

Consumable* moneyOf(Floor& floor) {
    Factory* factory = floor.factory();
    return factory ? factory->moneyResource() : nullptr;
}

}  // namespace

double FloorBuyWorker::Price() {
    Floor* f = floorOf(floor);
    return f ? f->WorkerPrice() : 0;
}

bool FloorBuyWorker::IsUsed() {
    Floor* f = floorOf(floor);
    return !f || f->hasWorker;
}

bool FloorBuyWorker::IsReady() {
    Floor* f = floorOf(floor);
    if (!f || f->hasWorker) return false;
    Consumable* money = moneyOf(*f);
    return money && money->HasEnough(f->WorkerPrice());
}

void FloorBuyWorker::Apply() {
    Floor* f = floorOf(floor);
    if (!f || f->hasWorker) return;
    const double price = f->WorkerPrice();  // also hands the price to the button
    // Returning after the click keeps the purchase below from charging a second time.
    if (BuyWorkerButton* button = BuyWorkerButton::Of(*f)) {
        button->OnClick();
        return;
    }
    // A world without its buttons: the purchase alone.
    Consumable* money = moneyOf(*f);
    // The money is taken before the worker is granted, so a refused payment leaves the floor and
    // the saved record untouched.
    if (!money || !money->Consume(price)) return;
    f->SetHasWorker(true);
    f->SetVideosToWatchToUnlockWorker(0);
    world_calls::saveWorkerRecord();
}

bool FloorTapPress::IsReady() {
    Floor* f = floorOf(floor);
    WorkerSpeeder* speeder = f ? f->workerSpeeder.get() : nullptr;
    return speeder && world_switches::newFeatures() && !f->hasWorker && speeder->canSpawnProduct;
}

void FloorTapPress::Apply() {
    Floor* f = floorOf(floor);
    if (WorkerSpeeder* speeder = f ? f->workerSpeeder.get() : nullptr) speeder->OnClick();
}

bool FloorHasWorker::IsReady() {
    Floor* f = floorOf(floor);
    return f && (!world_switches::newFeatures() || f->hasWorker);
}

}  // namespace smokestack
