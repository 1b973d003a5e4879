/*
 * Turns a floor's current speed multiplier into motion and gauge: the belt's scroll speed, the
 * gauge's portion and whether the gauge shows, all read afresh from the same kind of speeder.
 */
#include "world/look/FloorMotion.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/feedback/MovingOffset.h"
#include "world/Floor.h"
#include "world/Product.h"
#include "world/WorkerSpeeder.h"
#include "world/look/LookBuild.h"

namespace smokestack {

void BeltScroll::Update() {
    MovingOffset* s = scroll.get();
    if (!s || unitsPerTile <= 0) return;
    const WorkerSpeeder* tap = speeder.get();
    const float m = tap ? tap->currentSpeedMultiplier : 1.0f;
    // Dividing by the tile's length turns world units per second into tiles per second.
    s->speed = {Product::MOVE_SPEED * m / unitsPerTile, 0};
}

double TapGaugeValue::Value() const {
    const WorkerSpeeder* s = speeder.get();
    if (!s || s->maxSpeedMultiplier <= 1) return 0;
    // With a maximum of 3, a multiplier of 2 gives 0.5.
    return (s->currentSpeedMultiplier - 1) / (s->maxSpeedMultiplier - 1);
}

// Its own list: views refresh it every frame, and a speeder's list may go before the view.
Handlers& TapGaugeValue::OnValueChanged() {
    return own_;
}

void TapGaugeVisibility::Update() {
    const WorkerSpeeder* s = speeder.get();
    look::setActive(gauge.get(), s && s->currentSpeedMultiplier > 1.0f);
}

}  // namespace smokestack
