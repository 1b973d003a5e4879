#pragma once

#include "engine/Scene.h"

namespace smokestack::scene {

// The dialog that says, plainly and once, that this run's progress will not be kept (the
// engine's storage status: a data folder that cannot be written, a store that cannot be opened,
// a save file that may not be written over). It opens at start, or when the problem appears.
void buildStorageWarning(eng::Scene& scene);

}  // namespace smokestack::scene
