#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "core/WeightedRandomizer.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace smokestack {

class Crate;

// Sends crates across the screen at a steady pace: the first crate of a launch from its own
// template, the others picked by weight. The pause between two crates starts again while the
// crate popup is open. Nothing here is saved: every launch starts counting afresh.
class CrateSpawnManager : public MonoSingleton<CrateSpawnManager> {
public:
    static constexpr double DEFAULT_DELAY = 10;  // seconds between crates without a value

    WeightedRandomizer<eng::PrefabPtr> crates;  // crate templates (with a Crate component)
    eng::PrefabPtr firstCrate;
    IValuePtr delayBetweenSpawns;  // seconds; absent: DEFAULT_DELAY
    int spawnIndex = 0;            // crates made so far (those worth nothing left out)
    float lastSpawnTime = 0;       // game clock

    // Crates made and kept (worth something), and crates the player took.
    int cratesSpawned() const { return spawned_; }
    int cratesCaught() const { return caught_; }
    void CountCaught() { ++caught_; }
    // The crate on its way that was made first, at least `minAge` seconds ago (null: none).
    Crate* OldestCrate(float minAge);

    void Update() override;
    // Makes the next crate; one worth nothing is removed at once and does not count.
    void Spawn();

private:
    std::vector<eng::Ref<Crate>> flying_;
    int spawned_ = 0;
    int caught_ = 0;
};

}  // namespace smokestack
