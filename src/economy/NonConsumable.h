#pragma once

#include "economy/Resource.h"

namespace smokestack {

// A resource that is only earned or derived, never spent.
class NonConsumable : public Resource {};

}  // namespace smokestack
