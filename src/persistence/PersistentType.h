#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/PrefsStore.h"

namespace smokestack {

// One stored field of the preferences store with a read cache: the store is read at most once
// until the field is written or reset. The cache also lapses when the store is erased (or
// replaced), so a wrapper that outlives a progress reset never serves a value from before it.
template <class T>
class PersistentType {
public:
    explicit PersistentType(std::string key, T initial = T{})
        : initialValue(std::move(initial)), key_(std::move(key)) {}
    virtual ~PersistentType() = default;

    T initialValue;

    const std::string& key() const { return key_; }

    // The cached value, read from the store when the cache is not valid.
    T& value() {
        std::uint64_t epoch = eng::prefs().epoch();
        if (!cacheReady_ || cacheEpoch_ != epoch) {
            cache_ = Deserialize();
            cacheReady_ = true;
            cacheEpoch_ = epoch;
        }
        return cache_;
    }
    operator T&() { return value(); }

    void SetValue(T v) {
        Serialize(v);
        cache_ = std::move(v);
        cacheReady_ = true;
        cacheEpoch_ = eng::prefs().epoch();
    }

    // Deletes the entry; the next read finds the initial value.
    void Reset() {
        eng::prefs().deleteKey(key_);
        cacheReady_ = false;
    }

protected:
    virtual void Serialize(const T& value) = 0;
    virtual T Deserialize() = 0;

private:
    std::string key_;
    T cache_{};
    bool cacheReady_ = false;
    std::uint64_t cacheEpoch_ = 0;
};

class PersistentBool : public PersistentType<bool> {
public:
    using PersistentType::PersistentType;
    using PersistentType::operator=;

protected:
    void Serialize(const bool& v) override { eng::prefs().setInt(key(), v ? 1 : 0); }
    bool Deserialize() override { return eng::prefs().getInt(key(), initialValue ? 1 : 0) > 0; }
};

class PersistentInt : public PersistentType<int> {
public:
    using PersistentType::PersistentType;

protected:
    void Serialize(const int& v) override { eng::prefs().setInt(key(), v); }
    int Deserialize() override { return eng::prefs().getInt(key(), initialValue); }
};

class PersistentFloat : public PersistentType<float> {
public:
    // The initial value is given as a whole number.
    explicit PersistentFloat(std::string key, int initial = 0)
        : PersistentType(std::move(key), static_cast<float>(initial)) {}

protected:
    void Serialize(const float& v) override { eng::prefs().setFloat(key(), v); }
    float Deserialize() override { return eng::prefs().getFloat(key(), initialValue); }
};

class PersistentString : public PersistentType<std::string> {
public:
    using PersistentType::PersistentType;

protected:
    void Serialize(const std::string& v) override { eng::prefs().setString(key(), v); }
    std::string Deserialize() override { return eng::prefs().getString(key(), initialValue); }
};

// A list of texts stored joined with ";". Empty items and items holding ";" do not survive.
// The list is shared, so changes to the list read through value() are seen by later reads.
class PersistentListString : public PersistentType<std::shared_ptr<std::vector<std::string>>> {
public:
    using List = std::vector<std::string>;
    explicit PersistentListString(std::string key,
                                  std::shared_ptr<List> initial = std::make_shared<List>())
        : PersistentType(std::move(key), std::move(initial)) {}

    void Add(const std::string& item);
    void Remove(const std::string& item);

protected:
    void Serialize(const std::shared_ptr<List>& v) override;
    std::shared_ptr<List> Deserialize() override;
};

}  // namespace smokestack
