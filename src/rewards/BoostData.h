#pragma once

#include <string>

namespace smokestack {

// One offer of the boost shop: what it costs and the picture it shows (a sprite under the
// content folder).
class BoostData {
public:
    virtual ~BoostData() = default;

    double price = 0;
    std::string icon;
};

// A profit boost: every factory earns `multiplier` times as much for `duration` seconds.
class ProfitBoostData : public BoostData {
public:
    double multiplier = 2;
    double duration = 0;  // seconds
};

// A time warp: what every factory would earn in `duration` seconds, paid at once.
class WarpBoostData : public BoostData {
public:
    double duration = 0;  // seconds
};

}  // namespace smokestack
