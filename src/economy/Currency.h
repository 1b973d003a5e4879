#pragma once

#include "economy/Consumable.h"

namespace smokestack {

// The kind of the two main resources, money and diamonds.
class Currency : public Consumable {};

}  // namespace smokestack
