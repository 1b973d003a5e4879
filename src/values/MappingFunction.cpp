#include "values/MappingFunction.h"

#include "engine/Easing.h"
#include "values/Formula.h"

namespace smokestack {

namespace {
// Clamps to [0, 1]; NaN becomes 0.
float clamp01(float x) {
    if (!(x > 0.0f)) return 0.0f;
    return x > 1.0f ? 1.0f : x;
}
}  // namespace

MappingFunction::MappingFunction() = default;

MappingFunction::MappingFunction(const MappingFunction& other)
    : Authored(other),
      type(other.type),
      ease(other.ease),
      minInput(other.minInput),
      maxInput(other.maxInput),
      minOutput(other.minOutput),
      maxOutput(other.maxOutput),
      parameters(other.parameters),
      formula(other.formula),
      curve(other.curve) {}

MappingFunction& MappingFunction::operator=(const MappingFunction& other) {
    if (this == &other) return *this;
    type = other.type;
    ease = other.ease;
    minInput = other.minInput;
    maxInput = other.maxInput;
    minOutput = other.minOutput;
    maxOutput = other.maxOutput;
    parameters = other.parameters;
    formula = other.formula;
    curve = other.curve;
    // The formula may differ now: parse afresh at the next evaluation.
    parsed_.reset();
    parseFailed_ = false;
    valueSlot_ = nullptr;
    parameterSlots_.clear();
    resolvedNames_.clear();
    return *this;
}

MappingFunction::~MappingFunction() = default;

double MappingFunction::Evaluate(double value) const {
    switch (type) {
        case Type::Ease:
            return evaluateEase(value);
        case Type::Function:
            return evaluateFormula(value);
        default:
            return curve.Evaluate(static_cast<float>(value));
    }
}

// Single precision throughout; overshooting curves are cut at both ends of the output range.
double MappingFunction::evaluateEase(double value) const {
    float t = 0.0f;
    if (minInput != maxInput) t = (static_cast<float>(value) - minInput) / (maxInput - minInput);
    float eased = clamp01(eng::ease(ease, clamp01(t)));
    return minOutput + (maxOutput - minOutput) * eased;
}

double MappingFunction::evaluateFormula(double value) const {
    if (!parsed_) {
        if (parseFailed_) return 0;
        auto parsed = std::make_unique<Formula>(formula);
        if (!parsed->ok()) {
            parseFailed_ = true;
            return 0;
        }
        parsed_ = std::move(parsed);
        valueSlot_ = parsed_->ParameterSlot("value");
        resolvedNames_.clear();
        parameterSlots_.clear();
    }
    if (!slotsCurrent()) resolveParameters();

    if (valueSlot_) *valueSlot_ = value;
    try {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            double* slot = parameterSlots_[i];
            if (!slot) continue;
            const IValuePtr& input = parameters[i].value;
            if (!input) return 0;  // a parameter the formula reads has no value
            *slot = input->Value();
        }
    } catch (...) {
        return 0;
    }
    return parsed_->Evaluate().value_or(0);
}

// The parameter list is data and may be edited after the first evaluation.
bool MappingFunction::slotsCurrent() const {
    if (resolvedNames_.size() != parameters.size()) return false;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name != resolvedNames_[i]) return false;
    return true;
}

void MappingFunction::resolveParameters() const {
    parameterSlots_.clear();
    resolvedNames_.clear();
    for (const Parameter& p : parameters) {
        parameterSlots_.push_back(parsed_->ParameterSlot(p.name));
        resolvedNames_.push_back(p.name);
    }
}

std::vector<double> MappingFunction::GetValues(const std::vector<double>& inputs) const {
    std::vector<double> out;
    out.reserve(inputs.size());
    for (double input : inputs)
        out.push_back(Evaluate(input));
    return out;
}

std::string MappingFunction::Validate() const {
    return Formula::Check(formula);
}

}  // namespace smokestack
