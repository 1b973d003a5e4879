/*
 * Carries money along the conveyor and pays it out after the drop. Update moves the box right and
 * calls Fall once it passes the collect point; Fall starts the delayed routine that ends in
 * Collect. Awake looks up only the links that are still unset.
 */
#include "world/StorageBox.h"

#include "economy/NumberFormatter.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "values/Rounding.h"
#include "world/Factory.h"
#include "world/StorageCollect.h"
#include "world/WorldCalls.h"

namespace smokestack {

void StorageBox::Awake() {
    if (!storageCollect)
        storageCollect =
            eng::Ref<StorageCollect>(gameObject().getComponentInParent<StorageCollect>(true));
    if (!factory) factory = eng::Ref<Factory>(gameObject().getComponentInParent<Factory>(true));
    if (!rb) rb = eng::Ref<eng::Rigidbody>(gameObject().getComponent<eng::Rigidbody>());
}

void StorageBox::Update() {
    StorageCollect* conveyor = storageCollect.get();
    const float m = conveyor ? conveyor->speedMultiplier() : 1.0f;
    eng::Transform& t = transform();
    eng::Vec3 p = t.position();
    p.x += eng::time().deltaTime() * MOVE_SPEED * m;
    t.setPosition(p);
    // The flag makes the drop happen once, although the box keeps moving right in later frames.
    if (hasBeenStored || !conveyor || !conveyor->collectPos) return;
    if (p.x > conveyor->collectPos->transform().position().x) Fall();
}

void StorageBox::Fall() {
    if (eng::Rigidbody* body = rb.get()) body->isKinematic = false;
    // The lifetime must stay longer than CREDIT_DELAY: the credit comes at 0.45 s and the object
    // goes at 3 s.
    eng::scene().destroy(gameObject(), LIFETIME_AFTER_DROP);
    hasBeenStored = true;
    startRoutine(creditLater());
}

eng::Routine StorageBox::creditLater() {
    co_await eng::wait::seconds(CREDIT_DELAY);
    Collect();
}

void StorageBox::Collect() {
    // Written this way, the test turns away NaN as well as zero and negative prices. A box made
    // from an empty storage therefore shows no text.
    if (!(price > 0)) return;
    if (StorageCollect* conveyor = storageCollect.get()) conveyor->Collect(price);
    FloatingTextRequest text;
    Factory* f = factory.get();
    text.textTemplate = f ? f->storageStoreTextFX : nullptr;
    text.text = "<sprite=6>+";
    // Rounding affects only the text; the conveyor was given the exact price.
    text.text += NumberFormatter::Format(RoundHalfToEven(price), NumberFormat::Amount);
    eng::Random& random = eng::random();
    const float dx = random.range(-0.1f, 0.1f);
    const float dy = random.range(-0.1f, 0.1f);
    text.position = transform().position() + eng::Vec3{0, 0.4f, -1} + eng::Vec3{dx, dy, 0};
    text.parent = f ? &f->gameObject() : nullptr;
    world_calls::showFloatingText(text);
}

}  // namespace smokestack
