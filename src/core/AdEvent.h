#pragma once

#include "engine/Analytics.h"

namespace smokestack {

// An advertising step and ad type as the analytics services' ad events name them.
using AdAction = eng::AdAction;
using AdType = eng::AdType;

}  // namespace smokestack
