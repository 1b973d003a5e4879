#pragma once

#include <memory>
#include <string>

#include "values/IValue.h"

namespace smokestack {

class CEO;
class IEffect;
class IIncrementalStat;
class TemporaryValue;

// A CEO named in content: the run-time copy of that asset while the managers are there (the
// asset itself until then). A run-time copy answers with itself.
class CEOByAsset : public IAccessor<CEO*> {
public:
    // Weak: a CEO names itself inside its own effects, and the content owns every asset.
    std::weak_ptr<CEO> asset;

    CEOByAsset() = default;
    explicit CEOByAsset(std::shared_ptr<CEO> asset) : asset(std::move(asset)) {}
    CEO* Value() const override;
};

// A fixed run-time CEO (the screens' entries and the game's own code).
class CEOByPointer : public IAccessor<CEO*> {
public:
    explicit CEOByPointer(std::shared_ptr<CEO> target) : target(std::move(target)) {}
    std::shared_ptr<CEO> target;
    CEO* Value() const override { return target.get(); }
};

// Base of the values and objects read off one CEO.
class CEOAccessorBase {
public:
    IAccessorPtr<CEO*> ceo;

protected:
    CEO* target() const { return ceo ? ceo->Value() : nullptr; }
};

// The two durations (seconds). Their change list is their own and is never raised.
class CEOTimerDuration : public IValue, public CEOAccessorBase {
public:
    double Value() const override;
    Handlers& OnValueChanged() override { return own_; }

private:
    Handlers own_;
};

class CEOCooldownDuration : public IValue, public CEOAccessorBase {
public:
    double Value() const override;
    Handlers& OnValueChanged() override { return own_; }

private:
    Handlers own_;
};

// The CEO's timers, for views and timed-value readers.
class CEOTimer : public IAccessor<TemporaryValue*>, public CEOAccessorBase {
public:
    TemporaryValue* Value() const override;
};

class CEOCooldown : public IAccessor<TemporaryValue*>, public CEOAccessorBase {
public:
    TemporaryValue* Value() const override;
};

// The CEO's level stat, and the stat that prices the next random unlock (no CEO needed).
class CEOUpgradeStat : public IAccessor<IIncrementalStat*>, public CEOAccessorBase {
public:
    IIncrementalStat* Value() const override;
};

class CEOUnlockStat : public IAccessor<IIncrementalStat*> {
public:
    IIncrementalStat* Value() const override;
};

class CEOPassiveEffect : public IAccessor<IEffect*>, public CEOAccessorBase {
public:
    IEffect* Value() const override;
};

class CEODescription : public IAccessor<std::string>, public CEOAccessorBase {
public:
    std::string Value() const override;
};

// The display name (empty without a CEO).
class CEOName : public IAccessor<std::string>, public CEOAccessorBase {
public:
    std::string Value() const override;
};

// What the passive effect does now. For the CEO named "Rex" every "Away Time" is followed by
// the total offline-earnings cap.
class CEOCurrentValues : public IAccessor<std::string>, public CEOAccessorBase {
public:
    static constexpr const char* REX = "Rex";
    static constexpr const char* AWAY_TIME = "Away Time";

    std::string Value() const override;
};

// The name of the factory the CEO runs (the first lot's, in lot order) after `prefix`, or
// `none` when it runs none.
class CEOFactoryName : public IAccessor<std::string>, public CEOAccessorBase {
public:
    std::string prefix;
    std::string none;
    std::string Value() const override;
};

// The active effect's text (empty without a CEO or an active effect).
class CEOActiveDescription : public IAccessor<std::string>, public CEOAccessorBase {
public:
    std::string Value() const override;
};

}  // namespace smokestack
