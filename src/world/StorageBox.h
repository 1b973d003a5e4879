#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace eng {
class Rigidbody;
}

namespace smokestack {

class Factory;
class StorageCollect;

// A box of money on the conveyor: runs right, drops off the end, and credits its money
// CREDIT_DELAY seconds after dropping.
class StorageBox : public eng::Component {
public:
    static constexpr float MOVE_SPEED = 1.0f;
    static constexpr float CREDIT_DELAY = 0.45f;
    static constexpr float LIFETIME_AFTER_DROP = 3.0f;

    double price = 0;
    eng::Ref<StorageCollect> storageCollect;
    eng::Ref<Factory> factory;
    bool hasBeenStored = false;
    eng::Ref<eng::Rigidbody> rb;

    void SetPrice(double value) { price = value; }
    void Fall();
    void Collect();

    void Awake() override;
    void Update() override;

private:
    eng::Routine creditLater();
};

}  // namespace smokestack
