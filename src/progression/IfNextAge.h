#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EmbeddedEffect.h"

namespace smokestack {

// Holds an effect that only belongs to a real age change, such as starting the money again from
// nothing. While there is an age after the current one it answers for its effect; in the last age
// the time machine only offers to replay the age, so the effect is left out: always ready, never
// used, applied as nothing, with no texts. The replay resets what it resets by itself. A search for
// sub-effects finds this holder, and its effect only while that applies.
class IfNextAge : public EmbeddedEffect {
public:
    std::shared_ptr<IEffect> effect;

    void Apply() override;
    bool IsReady() override;
    bool IsUsed() override;
    std::string Condition() override;
    std::string Description() override;
    IEffect* FindSubEffect(SubEffectMatch match) override;
    void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) override;

private:
    // The held effect when it applies now, else none.
    IEffect* active() const;

    bool nestingReported_ = false;
};

}  // namespace smokestack
