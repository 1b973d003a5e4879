#include "values/MappingFunction.h"

#include <cmath>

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
    bound_.clear();
    boundCount_ = 0;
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
    if (!parsed_ && !parse()) return 0;
    if (boundCount_ != parameters.size()) bindParameters();

    if (valueSlot_) *valueSlot_ = value;
    try {
        for (const BoundParameter& p : bound_) {
            const IValuePtr& input = parameters[p.index].value;
            if (!input) return 0;  // a parameter the formula reads has no value
            *p.slot = input->Value();
        }
    } catch (...) {
        return 0;
    }
    double result = parsed_->Evaluate();
    return std::isnan(result) ? 0 : result;
}

// Parses the formula the first time; a failure is remembered and not retried.
bool MappingFunction::parse() const {
    if (parseFailed_) return false;
    auto parsed = std::make_unique<Formula>(formula);
    if (!parsed->ok()) {
        parseFailed_ = true;
        return false;
    }
    parsed_ = std::move(parsed);
    valueSlot_ = parsed_->ParameterSlot("value");
    bindParameters();
    return true;
}

// Each entry of parameters is looked up by name in the parsed formula once, and again when
// entries are added or removed.
void MappingFunction::bindParameters() const {
    bound_.clear();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (double* slot = parsed_->ParameterSlot(parameters[i].name)) bound_.push_back({i, slot});
    boundCount_ = parameters.size();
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
