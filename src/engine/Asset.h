#pragma once

#include <string>

#include "engine/Authored.h"

namespace smokestack {

// A named piece of authored data that lives for the whole run. Its name is its identity and,
// by convention, the stem of its preferences keys.
class Asset : public virtual Authored {
public:
    std::string name;

    // The stem of the asset's preferences keys, for kinds that have one (copies get new ones).
    virtual std::string* PreferencesKeyField() { return nullptr; }

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
};

}  // namespace smokestack
