#pragma once

#include <memory>
#include <string>

#include "effects/EmbeddedEffectReversible.h"
#include "engine/Event.h"
#include "values/IValue.h"

namespace smokestack {

class Variable;

// Puts a named multiplier on a variable for good; Unapply takes it off again. With a multiplier
// value the multiplier follows that value: once applied, every change of the value sets the
// multiplier again, until Unapply.
class Multiply : public EmbeddedEffectReversible {
public:
    // How Description writes the effect (the numbering is stored in authored data).
    enum class Format : int { Multiplier = 0, PercentChange = 1, TimeChange = 2 };

    IAccessorPtr<Variable*> value;  // the variable that receives the multiplier
    IValuePtr multiplierValue;      // optional: the multiplier follows this value
    double multiplier = 1;          // used without multiplierValue; refreshed from it when read
    std::string key;                // the multiplier's identifier on the variable
    Format format = Format::Multiplier;

    Multiply() = default;
    Multiply(std::shared_ptr<Variable> variable, double multiplier, std::string key);
    // Copies the authored fields; the copy follows no value until it is applied.
    Multiply(const Multiply& other);
    Multiply& operator=(const Multiply&) = delete;
    ~Multiply() override;

    void Apply() override;
    bool IsReady() override { return true; }
    // The variable has a multiplier with this key.
    bool IsUsed() override;
    void Unapply() override;
    // "x2 Profit", "+25% Profit", "+30m Profit", by `format`.
    std::string Description() override;

private:
    Variable* variable() const;
    // Keeps the multiplier in step with multiplierValue (one subscription, however often the
    // effect is applied).
    void follow();
    void stopFollowing();

    IValuePtr followed_;  // the value whose changes are followed
    eng::EventId followId_ = 0;
};

}  // namespace smokestack
