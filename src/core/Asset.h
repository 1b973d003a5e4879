#pragma once

#include <string>

namespace smokestack {

// A named piece of authored data that lives for the whole run. Its name is its identity and,
// by convention, the stem of its preferences keys.
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
};

}  // namespace smokestack
