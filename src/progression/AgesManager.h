#pragma once

#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "core/MonoSingleton.h"
#include "progression/Age.h"

namespace smokestack {

class IEffect;
class SettableValue;

// The authored set-up of the ages: the list, and the two persisted values (current age number
// and the tokens earned in it).
class AgesSettings : public Asset {
public:
    std::vector<std::shared_ptr<Age>> ages;
    std::shared_ptr<SettableValue> currentAgeValue;
    std::shared_ptr<SettableValue> tokens;
    std::shared_ptr<IEffect> factoryCompleteReward;  // optional
};

// The ages of the game and where the player is: the current age number and the tokens earned
// in it (one per factory brought to its last floor). The age transition (shake, fade, reset of
// the lots) is built on top of GoToNextAge.
class AgesManager : public MonoSingleton<AgesManager> {
public:
    std::vector<std::shared_ptr<Age>> ages;
    std::shared_ptr<SettableValue> currentAgeValue;
    std::shared_ptr<SettableValue> tokens;
    // Applied with each token (the diamonds a complete factory pays); absent: nothing.
    std::shared_ptr<IEffect> factoryCompleteReward;
    bool goingToNextAge = false;  // the reset part of an age transition runs

    // Takes the list and the values of an authored set-up.
    void Apply(const AgesSettings& settings);

    // Number of factory catalogues: how many ages can be played (not the length of `ages`).
    int AvailableAgesCount() const;
    // The current age number (0 without the value).
    int CurrentAgeNumber() const;
    // The current age, or null when the list does not reach it.
    const Age* currentAge() const;
    bool HasNextAge() const;
    // The current age's id, empty when there is none.
    std::string CurrentAgeId() const;

    // Moves on to the next age: the age number goes up by one (announced to everything that
    // follows it), the tokens start again from 0 and the camera takes the new age's colour.
    // Nothing happens (an error is logged) when there is no next age.
    void GoToNextAge();
    // A factory reached its last floor: one more token, then the reward.
    void FactoryCompleted();
    // Gives the main camera the current age's background colour (kept when the list does not
    // reach the age).
    void ApplyBackgroundColor() const;

    // When the scene starts the camera takes the current age's background colour.
    void Start() override;
};

}  // namespace smokestack
