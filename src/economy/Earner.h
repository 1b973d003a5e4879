#pragma once

#include <memory>

#include "core/Asset.h"

namespace smokestack {

class Resource;

// A producer of a resource, advanced by the main loop.
class Earner : public Asset {
public:
    std::shared_ptr<Resource> resource;

    // True: earns only during the offline catch-up.
    virtual bool OnlyOffline() const { return onlyOffline; }
    // Advances the earner by `seconds`, credits its resource and returns what it earned.
    virtual double UpdateEarner(double seconds) = 0;

    bool onlyOffline = false;
};

}  // namespace smokestack
