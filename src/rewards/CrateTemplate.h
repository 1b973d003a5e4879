#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "rewards/Crate.h"
#include "rewards/Flyer.h"
#include "values/IValue.h"

namespace smokestack {

// How crates cross the screen: the paths (in screen fractions) and the pace along them.
class CrateFlight : public Asset {
public:
    float camDistance = 10;
    float speed = 1;
    bool lookAtDirection = false;
    std::vector<Flyer::Trajectory> trajectories;
};

// One kind of crate: its picture, its flight, how a tap pays and the reward inside.
class CrateTemplate : public Asset {
public:
    Crate::ApplyMode applyMode = Crate::ApplyMode::Direct;
    CrateData data;
    std::string sprite;    // the crate's picture
    std::string glow;      // optional picture behind it
    eng::Vec2 size{1, 1};  // world units
    std::shared_ptr<CrateFlight> flight;

    // The object template of this crate: a canvas in the world with the picture and a button
    // over it, the flyer and the crate (made on first use, then kept).
    eng::PrefabPtr Prefab() const;

private:
    mutable eng::PrefabPtr prefab_;
};

// The crates of a game: the pause between two, the first one of a launch, and the others with
// their weights.
class CrateSpawnSettings : public Asset {
public:
    struct Entry {
        std::shared_ptr<CrateTemplate> crate;
        IValuePtr weight;
    };

    IValuePtr delayBetweenSpawns;
    std::shared_ptr<CrateTemplate> firstCrate;
    std::vector<Entry> crates;
};

}  // namespace smokestack
