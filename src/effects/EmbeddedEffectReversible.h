#pragma once

#include "effects/EmbeddedEffect.h"

namespace smokestack {

// An inline effect whose outcome can be taken back with Unapply.
class EmbeddedEffectReversible : public EmbeddedEffect, public virtual IEffectReversible {};

}  // namespace smokestack
