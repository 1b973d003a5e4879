/*
 * Each read asks floorOf for the floor and forwards to it, keeping no copy of the result. Without
 * a floor, numbers read 0 and objects read null, so a formula can be evaluated before its context
 * is set. The change lists are those of the floor's stat or speed value, looked up again at each
 * call.
 */
#include "world/FloorAccessors.h"

#include "values/IncrementalStatEmbedded.h"
#include "world/FactoriesManager.h"
#include "world/Floor.h"

namespace smokestack {

IIncrementalStat* FloorStat::Value() const {
    Floor* f = floorOf(floor);
    return f ? f->floorStat.get() : nullptr;
}

Handlers& FloorStatEventValue::OnValueChanged() {
    Floor* f = floorOf(floor);
    // own_ only keeps the returned reference valid while there is no floor or no stat.
    return f && f->floorStat ? f->floorStat->OnValueChanged() : own_;
}

double FloorEarningsValue::Value() const {
    Floor* f = floorOf(floor);
    return f ? f->GetEarnings(includingSpeeders) : 0;
}

double FloorLevel::Value() const {
    Floor* f = floorOf(floor);
    return f && f->floorStat ? f->floorStat->Level() : 0;
}

double FloorCurrentSpeed::Value() const {
    Floor* f = floorOf(floor);
    return f && f->currentSpeed ? f->currentSpeed->Value() : 0;
}

Handlers& FloorCurrentSpeed::OnValueChanged() {
    Floor* f = floorOf(floor);
    return f && f->currentSpeed ? f->currentSpeed->OnValueChanged() : own_;
}

double FloorPressSpeed::Value() const {
    Floor* f = floorOf(floor);
    // Only the number differs from FloorCurrentSpeed; the inherited change list still follows
    // currentSpeed.
    return f ? f->LastPressSpeed() : 0;
}

double FloorIndex::Value() const {
    Floor* f = floorOf(floor);
    return f ? f->index() : 0;
}

double FloorOverallIndex::Value() const {
    Floor* f = floorOf(floor);
    return f ? f->overallFloorIndex() : 0;
}

double FloorOverallGrindRate::Value() const {
    Floor* f = floorOf(floor);
    FactoriesManager* catalogue = FactoriesManager::instance();
    if (!f) return 0;
    const double overall = f->overallFloorIndex();
    // Without a catalogue the overall index itself serves as the rate.
    return catalogue ? catalogue->GetGrindRate(overall) : overall;
}

Factory* FloorFactory::Value() const {
    Floor* f = floorOf(floor);
    return f ? f->factory() : nullptr;
}

const eng::Prefab* FloorProduct::Value() const {
    Floor* f = floorOf(floor);
    return f ? f->productTemplate.get() : nullptr;
}

double FloorWorkerPrice::Value() const {
    Floor* f = floorOf(floor);
    return f ? f->WorkerPrice() : 0;
}

}  // namespace smokestack
