#pragma once

#include <memory>
#include <string>

#include "values/IValue.h"

namespace smokestack {

class Resource;

// A resource read as a value: its display value (default) or its stored value. Subscribing to
// the adapter subscribes to the resource.
class ResourceValue : public IValue {
public:
    ResourceValue() = default;
    explicit ResourceValue(std::shared_ptr<Resource> resource, bool displayValue = true)
        : resource(std::move(resource)), displayValue(displayValue) {}

    std::shared_ptr<Resource> resource;
    bool displayValue = true;

    // 0 without a resource.
    double Value() const override;
    Handlers& OnValueChanged() override;
    std::string ToString() const override;

private:
    Handlers own_;  // the list when there is no resource
};

}  // namespace smokestack
