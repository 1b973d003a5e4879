#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "values/IValue.h"

namespace smokestack {

// The change handlers a scene component puts on values. A handler does nothing once its
// component is destroyed, so a value that outlives the component never calls into freed memory.
class ValueSubscriptions {
public:
    ValueSubscriptions() = default;
    ValueSubscriptions(const ValueSubscriptions&) = delete;
    ValueSubscriptions& operator=(const ValueSubscriptions&) = delete;

    // Adds `handler` to the change event of `value` (nothing when the value is absent).
    void add(const IValuePtr& value, const eng::Object& owner, std::function<void()> handler);
    // Takes every handler off its value.
    void removeAll();
    // When the owner is destroyed: removes the handlers, except while the game quits, when
    // the values are left alone (the handlers left behind do nothing).
    void release(bool quitting);
    bool empty() const { return entries_.empty(); }

    // True while the app is quitting.
    static bool AppQuitting();

private:
    struct Entry {
        IValuePtr value;
        eng::EventId id;
    };
    std::vector<Entry> entries_;
};

}  // namespace smokestack
