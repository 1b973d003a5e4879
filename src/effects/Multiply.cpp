/*
 * Sets and removes a keyed multiplier on a variable and describes it as text. Apply writes the
 * multiplier and, when it comes from a value, subscribes to that value through follow; the
 * callback then rewrites the multiplier on each change. Unapply and the destructor end the
 * subscription through stopFollowing. The variable is looked up at each use, and without one
 * nothing is set.
 */
#include "effects/Multiply.h"

#include <cmath>
#include <string_view>

#include "economy/NumberFormatter.h"
#include "values/Accessors.h"
#include "values/Variable.h"

namespace smokestack {

Multiply::Multiply(std::shared_ptr<Variable> variable, double multiplier, std::string key)
    : value(std::make_shared<Accessible<Variable>>(std::move(variable))),
      multiplier(multiplier),
      key(std::move(key)) {}

// followed_ and followId_ are left at their defaults on purpose: the callback belongs to the other
// object, and a copied id would let this copy's destructor remove the original's subscription.
Multiply::Multiply(const Multiply& other)
    : Authored(),
      IEffect(),
      EmbeddedEffectReversible(),
      value(other.value),
      multiplierValue(other.multiplierValue),
      multiplier(other.multiplier),
      key(other.key),
      format(other.format) {}

Multiply::~Multiply() {
    // The callback captures this object, so it must be gone before the object is.
    stopFollowing();
}

Variable* Multiply::variable() const {
    return value ? value->Value() : nullptr;
}

void Multiply::Apply() {
    Variable* target = variable();
    if (multiplierValue) multiplier = multiplierValue->Value();
    if (target) target->SetMultiplier(key, multiplier);
    if (multiplierValue) follow();
}

bool Multiply::IsUsed() {
    Variable* target = variable();
    return target && target->HasMultiplier(key);
}

void Multiply::Unapply() {
    // Following stops first, so a later change of the value cannot put the multiplier back.
    stopFollowing();
    if (Variable* target = variable()) target->ResetMultiplier(key);
}

void Multiply::follow() {
    // Nothing to do while the same value is followed and its subscription still exists. If
    // multiplierValue was replaced since the last Apply, the old subscription is dropped and a new
    // one made.
    if (followed_ == multiplierValue && followed_->OnValueChanged().contains(followId_)) return;
    stopFollowing();
    followed_ = multiplierValue;
    followId_ = followed_->OnValueChanged().add([this] {
        // The subscription is on followed_, so it can still fire after the public multiplierValue
        // has been cleared.
        if (!multiplierValue) return;
        multiplier = multiplierValue->Value();
        if (Variable* target = variable()) target->SetMultiplier(key, multiplier);
    });
}

void Multiply::stopFollowing() {
    if (followed_) followed_->OnValueChanged().remove(followId_);
    followed_.reset();
    followId_ = 0;
}

namespace {

// prefix + number + " " + name (appended piece by piece: GCC 12 warns wrongly about chained +).
std::string describe(std::string_view prefix, const std::string& number, const std::string& name) {
    std::string out;
    out.reserve(prefix.size() + number.size() + 1 + name.size());
    out.append(prefix);
    out.append(number);
    out.push_back(' ');
    out.append(name);
    return out;
}

}  // namespace

std::string Multiply::Description() {
    // Refreshed here so the text shows the current factor even before the effect is applied.
    if (multiplierValue) multiplier = multiplierValue->Value();
    Variable* target = variable();
    const std::string name = target ? target->ToString() : std::string();

    switch (format) {
        case Format::PercentChange:
            return describe("", NumberFormatter::Format(multiplier, NumberFormat::PercentChange),
                            name);
        case Format::TimeChange: {
            // The time the multiplier takes off a duration (or adds, below 1).
            const double duration = target ? target->Value() : 0;
            // For a duration of 7200, a multiplier of 2 gives 7200 - 3600 = 3600, written with
            // "+"; 0.5 gives 7200 - 14400 = -7200, written with "-" and its absolute value.
            const double change = duration - duration / multiplier;
            // A multiplier of 0 makes the division infinite or NaN, and a missing variable gives a
            // change of 0; both read "+0h".
            if (!std::isfinite(change) || change == 0) return describe("+0h", "", name);
            if (change > 0)
                return describe("+", NumberFormatter::Format(change, NumberFormat::Time), name);
            return describe("-", NumberFormatter::Format(-change, NumberFormat::Time), name);
        }
        case Format::Multiplier:
        default:
            return describe("x", NumberFormatter::Format(multiplier, NumberFormat::Full), name);
    }
}

}  // namespace smokestack
