#pragma once

#include <string>

#include "core/IUpdateable.h"
#include "values/IValue.h"

namespace smokestack {

// A number scaled by data factors and by named run-time multipliers.
class IVariable : public virtual IValue, public virtual IResettable {
public:
    virtual bool HasMultiplier(const std::string& id) = 0;
    virtual void SetTemporaryMultiplier(const std::string& id, double value, double duration) = 0;
    virtual void SetMultiplier(const std::string& id, double value) = 0;
};

}  // namespace smokestack
