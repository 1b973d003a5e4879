#pragma once

#include <memory>
#include <string>

#include "economy/NumberFormat.h"
#include "ui/views/ValueTextView.h"

namespace smokestack {

class Resource;

// A resource's stored value (not the lagging display value) written in a number format; the
// empty text without a resource.
class ResourceTextView : public ValueTextView<std::string> {
public:
    std::shared_ptr<Resource> resource;
    NumberFormat numberFormat = NumberFormat::Amount;

    std::string GetValue() override;
};

}  // namespace smokestack
