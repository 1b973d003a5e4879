#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Authored.h"
#include "values/IValue.h"

namespace smokestack {

class IEffect;
class Resource;
class Variable;

// One reward of a skill-tree option.
class SkillTreeRewardData : public virtual Authored {
public:
    std::string name;

    // A new effect that grants the reward.
    virtual std::shared_ptr<IEffect> RewardEffect() const = 0;
    // The reward as the option's label shows it.
    virtual std::string RewardText() const = 0;
};

// A keyed multiplier on a value for good; buying the same key again replaces it.
class SkillTreeRewardBoost : public SkillTreeRewardData {
public:
    std::shared_ptr<Variable> value;
    double multiplier = 2;
    std::string key;

    std::shared_ptr<IEffect> RewardEffect() const override;
    // "<name> x<multiplier>" ("Speed x2").
    std::string RewardText() const override;
};

// An amount of a resource, shown at once.
class SkillTreeRewardResource : public SkillTreeRewardData {
public:
    std::shared_ptr<Resource> resource;
    IValuePtr amount;

    std::shared_ptr<IEffect> RewardEffect() const override;
    // "+" then the resource's symbol and the amount ("+<sprite=7>500").
    std::string RewardText() const override;
};

struct SkillTreeOptionData {
    std::vector<std::shared_ptr<SkillTreeRewardData>> rewards;
};

struct SkillTreeEntryData {
    IValuePtr price;
    std::vector<SkillTreeOptionData> options;  // one or two
};

// The ladder, in buying order.
class SkillTreeData : public Asset {
public:
    std::vector<SkillTreeEntryData> entries;
};

}  // namespace smokestack
