#pragma once

#include "engine/Component.h"

namespace smokestack {

// Marker left on the speed-up area's hand hint; it has no behaviour.
class FigerTapSpeeder : public eng::Component {};

}  // namespace smokestack
