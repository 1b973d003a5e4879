/*
 * Keeps a lock's state as one integer in the preference store, under a key built on demand and
 * cached.
 */
#include "effects/Lock.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"

namespace smokestack {

const PrefKey& Lock::storeKey() const {
    // The public key may change at any time, so the cached store key is rebuilt when it differs.
    // The test for empty text covers a first call with an empty key, which already equals
    // keyStem_.
    if (keyStem_ != key || storeKey_.text().empty()) {
        keyStem_ = key;
        storeKey_.set(key + KEY_SUFFIX);
    }
    return storeKey_;
}

const std::string& Lock::UnlockedKey() const {
    return storeKey().text();
}

bool Lock::isUnlocked() const {
    return eng::prefs().getInt(storeKey().slot(), 0) > 0;
}

void Lock::setUnlocked(bool unlocked) {
    eng::prefs().setInt(storeKey().slot(), unlocked ? 1 : 0);
}

}  // namespace smokestack
