#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/PrefsStore.h"

namespace smokestack {

// A preferences key that remembers its store slot, for values read or written every frame.
// The slot is looked up again when the key text, the store or the store's epoch changes.
class PrefKey {
public:
    PrefKey() = default;
    explicit PrefKey(std::string key) : key_(std::move(key)) {}

    const std::string& text() const { return key_; }
    void set(std::string key) {
        if (key != key_) {
            key_ = std::move(key);
            store_ = nullptr;
        }
    }

    eng::PrefsStore::Slot* slot() const {
        eng::PrefsStore& store = eng::prefs();
        if (store_ != &store || epoch_ != store.epoch() || !slot_) {
            store_ = &store;
            epoch_ = store.epoch();
            slot_ = store.slot(key_);
        }
        return slot_;
    }

private:
    std::string key_;
    mutable eng::PrefsStore* store_ = nullptr;
    mutable std::uint64_t epoch_ = 0;
    mutable eng::PrefsStore::Slot* slot_ = nullptr;
};

}  // namespace smokestack
