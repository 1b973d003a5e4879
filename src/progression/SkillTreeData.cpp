/*
 * Makes the effects and the label texts of skill-tree rewards. Each RewardEffect call builds a new
 * effect from the authored members, and RewardText formats members of the same reward.
 */
#include "progression/SkillTreeData.h"

#include "economy/EarnerEffects.h"
#include "economy/NumberFormatter.h"
#include "economy/Resource.h"
#include "economy/views/ResourcesViewManager.h"
#include "effects/Multiply.h"
#include "engine/Format.h"
#include "values/Variable.h"

namespace smokestack {

std::shared_ptr<IEffect> SkillTreeRewardBoost::RewardEffect() const {
    return std::make_shared<Multiply>(value, multiplier, key);
}

std::string SkillTreeRewardBoost::RewardText() const {
    return eng::format("{0} x{1}", name, multiplier);
}

std::shared_ptr<IEffect> SkillTreeRewardResource::RewardEffect() const {
    return std::make_shared<EarnResource>(resource, amount);
}

std::string SkillTreeRewardResource::RewardText() const {
    // A missing resource just leaves the symbol out, so the text still has its plus sign and
    // amount.
    const std::string symbol = resource ? ResourcesViewManager::SettingsOf(*resource).symbol : "";
    return "+" + symbol + NumberFormatter::Format(valueOr(amount, 0), NumberFormat::Amount);
}

}  // namespace smokestack
