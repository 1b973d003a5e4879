/*
 * Formats the wrapped value's current number again on every call.
 */
#include "values/ValueToString.h"

#include "economy/NumberFormatter.h"

namespace smokestack {

std::string ValueToString::Value() const {
    if (!value) return {};
    return NumberFormatter::Format(value->Value(), format);
}

}  // namespace smokestack
