#include "world/look/FloorMotion.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "world/Floor.h"
#include "world/Product.h"
#include "world/WorkerSpeeder.h"
#include "world/look/LookBuild.h"

namespace smokestack {

void BeltScroll::Update() {
    eng::SpriteRenderer* r = belt.get();
    if (!r || unitsPerTile <= 0) return;
    const WorkerSpeeder* s = speeder.get();
    const float m = s ? s->currentSpeedMultiplier : 1.0f;
    float x = r->offset.x + eng::time().deltaTime() * Product::MOVE_SPEED * m / unitsPerTile;
    x -= static_cast<float>(static_cast<int>(x));
    r->offset.x = x;
}

double TapGaugeValue::Value() const {
    const WorkerSpeeder* s = speeder.get();
    if (!s || s->maxSpeedMultiplier <= 1) return 0;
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
