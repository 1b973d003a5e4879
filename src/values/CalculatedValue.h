#pragma once

#include <memory>

#include "values/IValue.h"
#include "values/MappingFunction.h"

namespace smokestack {

// A number computed from another value through a mapping function. Its handler list is the
// input value's: subscribers hear every change of the input.
class CalculatedValue : public IValue {
public:
    IValuePtr inputValue;
    std::shared_ptr<MappingFunction> mappingFunction = std::make_shared<MappingFunction>();

    // 0 without an input; the input itself without a mapping function.
    double Value() const override;
    Handlers& OnValueChanged() override;

private:
    Handlers own_;  // used only while there is no input
};

}  // namespace smokestack
