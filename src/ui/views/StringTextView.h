#pragma once

#include <string>

#include "ui/views/ValueTextView.h"
#include "values/IValue.h"

namespace smokestack {

// Shows a text read from an accessor (the empty text without one).
class StringTextView : public ValueTextView<std::string> {
public:
    IAccessorPtr<std::string> value;  // optional

    std::string GetValue() override { return value ? value->Value() : std::string(); }
};

}  // namespace smokestack
