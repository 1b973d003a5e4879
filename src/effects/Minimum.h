#pragma once

#include <memory>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Resource;

// A gate: ready only while a resource holds at least `value`, taken as a whole number (cut
// towards zero and held within the 32-bit range, so 99.9 asks for 99). Applying it does nothing.
// Without a resource it is never ready.
class Minimum : public EmbeddedEffect {
public:
    std::shared_ptr<Resource> resource;
    IValuePtr value;  // absent: 0

    // The amount the resource is tested against.
    int RequiredAmount() const;

    void Apply() override {}
    bool IsReady() override;
};

}  // namespace smokestack
