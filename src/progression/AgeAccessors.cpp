/*
 * Reads age numbers live from the ages and factories managers, storing no copy, so a value is
 * current at every call and falls back to 0 or empty text when its manager is missing. Each class
 * computes its own Value, while the shared base picks the change list through the virtual source.
 * The factory counts therefore announce changes with the age number, not with the catalogue.
 */
#include "progression/AgeAccessors.h"

#include "progression/AgesManager.h"
#include "values/IncrementalStatCore.h"
#include "values/SettableValue.h"
#include "world/FactoriesManager.h"

namespace smokestack {

IValue* AgeValueBase::source() const {
    AgesManager* ages = AgesManager::instance();
    return ages ? ages->currentAgeValue.get() : nullptr;
}

// The list is chosen at each call, so a handler added to own_ while there is no source stays in
// own_ when one appears.
Handlers& AgeValueBase::OnValueChanged() {
    IValue* value = source();
    return value ? value->OnValueChanged() : own_;
}

double CurrentAge::Value() const {
    AgesManager* ages = AgesManager::instance();
    return ages ? ages->CurrentAgeNumber() : 0;
}

IValue* CurrentAgeTokens::source() const {
    AgesManager* ages = AgesManager::instance();
    return ages ? ages->tokens.get() : nullptr;
}

double CurrentAgeTokens::Value() const {
    IValue* tokens = source();
    return tokens ? tokens->Value() : 0;
}

double CurrentAgeFactoriesCount::Value() const {
    FactoriesManager* catalogue = FactoriesManager::instance();
    return catalogue ? static_cast<double>(catalogue->factories().size()) : 0;
}

double PastAgesFactoriesCount::Value() const {
    FactoriesManager* catalogue = FactoriesManager::instance();
    return catalogue ? catalogue->pastAgesFactoriesCount() : 0;
}

std::string AgeName::Value() const {
    AgesManager* ages = AgesManager::instance();
    if (!ages || !ageIndex) return {};
    const int index = WholeNumber(ageIndex->Value());
    // The index is not clamped: with 3 ages, index 3 or -1 gives empty text, and so does an empty
    // slot in the list.
    if (index < 0 || index >= static_cast<int>(ages->ages.size()) || !ages->ages[index]) return {};
    return ages->ages[index]->ageName;
}

}  // namespace smokestack
