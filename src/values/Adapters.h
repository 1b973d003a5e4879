#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "values/Accessors.h"
#include "values/IValue.h"

namespace smokestack {

namespace content {
class ObjectReader;
}

// A constant number. Its handlers are never raised.
class AbsoluteValue : public IValue {
public:
    AbsoluteValue() = default;
    explicit AbsoluteValue(double v) : value(v) {}
    double value = 0;
    double Value() const override { return value; }
    Handlers& OnValueChanged() override { return handlers_; }

private:
    Handlers handlers_;
};

// A whole number drawn once per run between two bounds (halves round to even), then fixed.
class RandomValue : public IValue {
public:
    RandomValue() = default;
    RandomValue(double min, double max) : minValue(min), maxValue(max) {}
    double minValue = 0;
    double maxValue = 0;
    double Value() const override;
    Handlers& OnValueChanged() override { return handlers_; }

private:
    mutable bool valueInitialized_ = false;
    mutable double value_ = 0;
    Handlers handlers_;
};

// The value an accessor points at; subscriptions land on that value.
class IValueValue : public IValue {
public:
    IAccessorPtr<IValue*> value;
    double Value() const override {
        IValue* v = value ? value->Value() : nullptr;
        return v ? v->Value() : 0;
    }
    Handlers& OnValueChanged() override {
        IValue* v = value ? value->Value() : nullptr;
        return v ? v->OnValueChanged() : own_;
    }

private:
    Handlers own_;
};

// The value of a value asset reached through an accessor (four forms fix the asset kind).
template <class ValueType>
class AccessorValue : public IValue {
public:
    IAccessorPtr<ValueType*> accessor;
    double Value() const override {
        ValueType* v = accessor ? accessor->Value() : nullptr;
        return v ? v->Value() : 0;
    }
    Handlers& OnValueChanged() override {
        ValueType* v = accessor ? accessor->Value() : nullptr;
        return v ? v->OnValueChanged() : own_;
    }

private:
    Handlers own_;
};

class ScriptableValue;
class SettableValue;
class Variable;
class TemporaryValue;

// Reads a field that holds an accessor to an object of kind T: a reference to such an asset
// (wrapped in a fixed accessor) or an inline accessor.
template <class T>
IAccessorPtr<T*> readAccessor(content::ObjectReader& reader, std::string_view field,
                              bool required = false);

}  // namespace smokestack
