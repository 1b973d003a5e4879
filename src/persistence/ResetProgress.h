#pragma once

#include <memory>
#include <vector>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

// Starts the game over: erases the whole preferences store, keeping only the chosen values,
// then reloads the scene. The save files (settings and counters) are left as they are.
class ResetProgress : public EmbeddedEffect {
public:
    std::vector<std::shared_ptr<ISaveable>> keptValues;  // restored after the erase, in order

    void Apply() override;
    bool IsReady() override { return true; }
};

}  // namespace smokestack
