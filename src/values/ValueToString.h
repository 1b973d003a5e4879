#pragma once

#include <string>
#include <utility>

#include "economy/NumberFormat.h"
#include "values/IValue.h"

namespace smokestack {

// A value written as display text in a number format; the empty text when there is no value.
class ValueToString : public IAccessor<std::string> {
public:
    ValueToString() = default;
    ValueToString(IValuePtr value, NumberFormat format) : value(std::move(value)), format(format) {}

    IValuePtr value;
    NumberFormat format = NumberFormat::Amount;

    std::string Value() const override;
};

}  // namespace smokestack
