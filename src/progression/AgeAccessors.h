#pragma once

#include <string>

#include "values/IValue.h"

namespace smokestack {

// Numbers of the ages for formulas, effects and views. Their change list is the current age
// value's (or the tokens'), so a subscriber hears every age change; without an ages manager
// they read 0 and keep a list of their own.
class AgeValueBase : public IValue {
public:
    Handlers& OnValueChanged() override;

protected:
    // The value whose changes this one follows: the age number unless overridden.
    virtual IValue* source() const;

private:
    Handlers own_;
};

// The current age number, from 0.
class CurrentAge : public AgeValueBase {
public:
    double Value() const override;
};

// Tokens earned in the current age.
class CurrentAgeTokens : public AgeValueBase {
public:
    double Value() const override;

protected:
    IValue* source() const override;
};

// Number of factories in the current age's catalogue.
class CurrentAgeFactoriesCount : public AgeValueBase {
public:
    double Value() const override;
};

// Number of factories in the catalogues of every earlier age.
class PastAgesFactoriesCount : public AgeValueBase {
public:
    double Value() const override;
};

// The display name of the age at `ageIndex`; empty when the list does not reach it.
class AgeName : public IAccessor<std::string> {
public:
    IValuePtr ageIndex;
    std::string Value() const override;
};

}  // namespace smokestack
