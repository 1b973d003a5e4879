#pragma once

#include <memory>

#include "effects/EmbeddedEffect.h"
#include "effects/Lock.h"

namespace smokestack {

// Opens a lock; used once the lock is open, so its button shows as done. Without a lock it does
// nothing and is never used.
class UnlockLock : public EmbeddedEffect {
public:
    std::shared_ptr<Lock> _lock;

    UnlockLock() = default;
    explicit UnlockLock(std::shared_ptr<Lock> lock) : _lock(std::move(lock)) {}

    void Apply() override {
        if (_lock) _lock->Unlock();
    }
    bool IsReady() override { return true; }
    bool IsUsed() override { return _lock && _lock->isUnlocked(); }
};

}  // namespace smokestack
