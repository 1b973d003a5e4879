#pragma once

#include <memory>
#include <string>

#include "engine/Authored.h"
#include "engine/Event.h"

namespace smokestack {

// The change handlers of a value: a list of handlers without arguments.
using Handlers = eng::Event<>;

// A typed read-only reference: how data points at numbers, texts, assets and effects.
template <class T>
class IAccessor : public virtual Authored {
public:
    virtual T Value() const = 0;
};

// A number computed on demand, with a list of change handlers. The list is reached through
// OnValueChanged(), which returns the list where subscriptions land: a value that forwards to a
// source returns the source's list, so a handler attached through it fires when the source
// changes. Replacing the list is assigning to it. Reading Value never raises the handlers.
class IValue : public virtual IAccessor<double> {
public:
    virtual Handlers& OnValueChanged() = 0;
    // Text for logs and designers.
    virtual std::string ToString() const { return {}; }
};

// Forget the stored state; the value returns to its defaults.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

// Keep chosen values across an erase of the preferences store: HoldValue before, SaveHeldValue
// after.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void HoldValue() = 0;
    virtual void SaveHeldValue() = 0;
};

using IValuePtr = std::shared_ptr<IValue>;
template <class T>
using IAccessorPtr = std::shared_ptr<IAccessor<T>>;

// Value of an optional reference, or a fallback when it is absent.
inline double valueOr(const IValuePtr& value, double fallback) {
    return value ? value->Value() : fallback;
}

}  // namespace smokestack
