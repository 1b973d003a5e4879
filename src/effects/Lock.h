#pragma once

#include <string>

#include "effects/EmbeddedEffect.h"
#include "persistence/PrefKey.h"

namespace smokestack {

// A gate that opens once and stays open: ready only after it is unlocked. The state is the
// integer stored under key + "_Unlocked" (open when above 0, closed when absent), read afresh on
// every use, so every lock with the same key opens together.
class Lock : public EmbeddedEffect {
public:
    static constexpr const char* KEY_SUFFIX = "_Unlocked";

    std::string key;

    Lock() = default;
    explicit Lock(std::string key) : key(std::move(key)) {}

    const std::string& UnlockedKey() const;
    bool isUnlocked() const;
    void setUnlocked(bool unlocked);
    void Unlock() { setUnlocked(true); }

    void Apply() override {}
    bool IsReady() override { return isUnlocked(); }

private:
    const PrefKey& storeKey() const;
    mutable std::string keyStem_;  // the key storeKey_ was built from
    mutable PrefKey storeKey_;
};

}  // namespace smokestack
