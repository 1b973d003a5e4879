/*
 * Keeps track of the age being played and moves it forward. The set-up is copied in by Apply, and
 * the age number and tokens live in the shared values it brings. Reads of the number go through
 * CurrentAgeNumber, which bounds it, so the age lookup, the next-age test and the move agree on
 * the same age even when the stored number is out of range.
 */
#include "progression/AgesManager.h"

#include <algorithm>

#include "effects/IEffect.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "persistence/StoredRange.h"
#include "values/IncrementalStatCore.h"
#include "values/SettableValue.h"
#include "world/FactoriesManager.h"

namespace smokestack {

void AgesManager::Apply(const AgesSettings& settings) {
    ages = settings.ages;
    // The pointers are shared with the set-up, so both refer to the same value objects.
    currentAgeValue = settings.currentAgeValue;
    tokens = settings.tokens;
    factoryCompleteReward = settings.factoryCompleteReward;
}

void AgesManager::FactoryCompleted() {
    // The token is counted before the reward is tested, so the reward's readiness already sees the
    // new total.
    if (tokens) tokens->SetValue(tokens->Value() + 1);
    if (factoryCompleteReward && factoryCompleteReward->IsReady()) factoryCompleteReward->Apply();
}

int AgesManager::AvailableAgesCount() const {
    FactoriesManager* catalogue = FactoriesManager::instance();
    return catalogue ? static_cast<int>(catalogue->agesFactories.size()) : 0;
}

int AgesManager::CurrentAgeNumber() const {
    if (!currentAgeValue) return 0;
    // An age the game does not have (a damaged store) is the nearest one it has.
    const int count = std::max(AvailableAgesCount(), static_cast<int>(ages.size()));
    // The longer of the two lists sets the range: with 3 catalogues and 4 ages it is 0..3, and a
    // stored 9 reads as 3. With both lists empty the range is 0..0.
    return clampStored(currentAgeValue->key(), WholeNumber(currentAgeValue->Value()), 0,
                       std::max(count - 1, 0));
}

const Age* AgesManager::currentAge() const {
    const int number = CurrentAgeNumber();
    // The list can be shorter than the catalogues, so a valid age number may still have no record
    // here.
    if (number < 0 || number >= static_cast<int>(ages.size())) return nullptr;
    return ages[number].get();
}

bool AgesManager::HasNextAge() const {
    // Only catalogues count: with 3 of them, age 1 has a next age and age 2 has none, however many
    // ages are listed.
    return CurrentAgeNumber() + 1 < AvailableAgesCount();
}

std::string AgesManager::CurrentAgeId() const {
    const Age* age = currentAge();
    return age ? age->id : std::string();
}

void AgesManager::GoToNextAge() {
    if (!currentAgeValue || !HasNextAge()) {
        eng::log::errorf("No age after age {0}: the age stays", CurrentAgeNumber());
        return;
    }
    // The step starts from the bounded number, not the stored one: a stored -4 counts as age 0 and
    // moves to 1.
    currentAgeValue->SetValue(CurrentAgeNumber() + 1);
    if (tokens) tokens->SetValue(0);
    // This comes after the number is set, because the colour is looked up from the current age.
    ApplyBackgroundColor();
}

void AgesManager::ApplyBackgroundColor() const {
    const Age* age = currentAge();
    if (!age) return;
    if (eng::Camera* camera = eng::Camera::main()) camera->backgroundColor = age->backgroundColor;
}

void AgesManager::Start() {
    ApplyBackgroundColor();
}

}  // namespace smokestack
