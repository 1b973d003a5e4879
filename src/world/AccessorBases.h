#pragma once

#include "values/IValue.h"

namespace smokestack {

class Factory;
class Floor;

// A value with a change list of its own that it never raises itself.
class OwnEventValue : public IValue {
public:
    Handlers& OnValueChanged() override { return own_; }

private:
    Handlers own_;
};

// A value without change events: its list reads empty and forgets whatever is put in it.
class NoEventValue : public IValue {
public:
    Handlers& OnValueChanged() override {
        scratch_.clear();
        return scratch_;
    }

private:
    Handlers scratch_;
};

// The factory a context names (null when the context or its factory is missing).
inline Factory* factoryOf(const IAccessorPtr<Factory*>& context) {
    return context ? context->Value() : nullptr;
}
inline Floor* floorOf(const IAccessorPtr<Floor*>& context) {
    return context ? context->Value() : nullptr;
}

}  // namespace smokestack
