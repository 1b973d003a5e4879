#pragma once

#include "effects/MultiplyTemporary.h"

namespace smokestack {

class TemporaryMultiplier;

// The timed multiplier a profit boost of the shop puts on the profit variable: a new purchase
// under the same key replaces the factor and adds its time to the time left.
//
// After a restart the boost that was still running is a plain multiplier on the variable, and
// its time left is kept by the boost status (see ProfitSpeedStatus). A purchase then replaces
// that factor and adds its time to the kept boost, where a plain MultiplyTemporary would only log
// an error after the price was paid. A plain multiplier under the key that no running boost
// stands for makes the effect not ready, so nothing is sold that would not arrive.
class ProfitBoostEffect : public MultiplyTemporary {
public:
    using MultiplyTemporary::MultiplyTemporary;

    void Apply() override;
    bool IsReady() override;

private:
    // The boost kept across a restart when the variable holds it as a plain multiplier under
    // the key; null when the key is free or held by a timed multiplier.
    TemporaryMultiplier* restoredBoost(bool& plainWithoutBoost) const;
};

}  // namespace smokestack
