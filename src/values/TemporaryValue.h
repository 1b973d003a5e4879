#pragma once

#include "core/IUpdateable.h"
#include "persistence/PrefKey.h"
#include "values/ScriptableValue.h"

namespace smokestack {

// A number held for a limited time, then back to its default: waits and cooldowns. The number
// and the remaining time live in the preferences store, so timers run across restarts.
class TemporaryValue : public ScriptableValue, public IUpdateable {
public:
    static constexpr const char* VALUE_KEY_PREFIX = "TemporaryValue";
    static constexpr const char* DURATION_KEY_PREFIX = "TemporaryValueDuration";
    // The whole time of the wait that runs now (what it was set to), for progress bars.
    static constexpr const char* TOTAL_KEY_PREFIX = "TemporaryValueTotal";

    double defaultValue = 0;
    IValuePtr maxDuration;        // longest remaining time CanAddDuration allows; absent: no limit
    IValuePtr offlineMultiplier;  // factor on time during the offline catch-up; absent: 1

    TemporaryValue() = default;
    TemporaryValue(const TemporaryValue& other)
        : ScriptableValue(other),
          IUpdateable(),
          defaultValue(other.defaultValue),
          maxDuration(other.maxDuration),
          offlineMultiplier(other.offlineMultiplier) {}

    const std::string& valueKey() const;
    const std::string& durationKey() const;
    // The stored entries; writing them raises nothing.
    double value() const;
    void setValue(double v);
    double duration() const;
    void setDuration(double d);
    // The time the running wait was set to last (0 when unknown: set before this was kept).
    double totalDuration() const;

    double Value() const override { return value(); }
    // Stores the number and the remaining time (duration, or the stored time plus duration
    // when not overriding), then raises the handlers.
    void SetValue(double value, double duration, bool override);
    bool CanAddDuration(double duration) const;
    bool OnlyOffline() const override { return false; }
    void Advance(double deltaTime, bool offline) override;
    void Reset() override;

private:
    void refreshKeys() const;
    mutable std::string keyStem_;  // the preferencesKey the keys were built from
    mutable PrefKey valueKey_;
    mutable PrefKey durationKey_;
    mutable PrefKey totalKey_;
};

// A number read off a timed value. It never notifies: its list reads empty and forgets
// whatever is put in it.
class TemporaryValueReading : public IValue {
public:
    IAccessorPtr<TemporaryValue*> temporaryValue;

    Handlers& OnValueChanged() override {
        scratch_.clear();
        return scratch_;
    }

protected:
    TemporaryValue* timer() const { return temporaryValue ? temporaryValue->Value() : nullptr; }

private:
    Handlers scratch_;
};

// The remaining time of a timed value.
class TemporaryValueDuration : public TemporaryValueReading {
public:
    double Value() const override {
        TemporaryValue* t = timer();
        return t ? t->duration() : 0;
    }
};

// The whole time of a timed value's running wait (0 when unknown).
class TemporaryValueTotal : public TemporaryValueReading {
public:
    double Value() const override {
        TemporaryValue* t = timer();
        return t ? t->totalDuration() : 0;
    }
};

// Accumulated foreground play time.
class TimeValue : public ScriptableValue, public IUpdateable {
public:
    static constexpr const char* VALUE_KEY_PREFIX = "TimeValue";

    const std::string& key() const;
    double Value() const override;
    bool OnlyOffline() const override { return false; }
    // Grows by the frame time (raising the handlers every frame); nothing offline.
    void Advance(double deltaTime, bool offline) override;
    void Reset() override;

private:
    mutable std::string keyStem_;
    mutable PrefKey key_;
};

}  // namespace smokestack
