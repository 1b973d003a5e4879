#include "values/MappingFunction.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Easing.h"
#include "values/Formula.h"

namespace smokestack {

namespace {

// A double's bits (what std::bit_cast gives; not every C++ library we build with has it).
std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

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
    forgetResults();
    return *this;
}

MappingFunction::~MappingFunction() = default;

double MappingFunction::Evaluate(double value) const {
    switch (type) {
        case Type::Ease:
            return evaluateEase(value);
        case Type::Function:
            return evaluateFormula(value, true);
        default:
            return curve.Evaluate(static_cast<float>(value));
    }
}

double MappingFunction::EvaluateAgain(double value) const {
    if (type != Type::Function) return Evaluate(value);
    return evaluateFormula(value, !parametersRead_);
}

// Single precision throughout; overshooting curves are cut at both ends of the output range.
double MappingFunction::evaluateEase(double value) const {
    float t = 0.0f;
    if (minInput != maxInput) t = (static_cast<float>(value) - minInput) / (maxInput - minInput);
    float eased = clamp01(eng::ease(ease, clamp01(t)));
    return minOutput + (maxOutput - minOutput) * eased;
}

double MappingFunction::evaluateFormula(double value, bool readParameters) const {
    if (!parsed_ && !parse()) return 0;
    if (boundCount_ != parameters.size()) bindParameters();
    if (!parametersRead_) readParameters = true;

    // A parameter named "value" takes the place of the input (it is set after it).
    if (valueSlot_ && (readParameters || !valueIsParameter_)) *valueSlot_ = value;
    if (readParameters) {
        parametersRead_ = false;
        try {
            for (const BoundParameter& p : bound_) {
                const IValuePtr& input = parameters[p.index].value;
                if (!input) return 0;  // a parameter the formula reads has no value
                *p.slot = input->Value();
            }
        } catch (...) {
            return 0;
        }
        parametersRead_ = true;
    }
    const bool cached = !parsed_->drawsRandom();
    // A formula that ignores its input has one result per parameter state.
    const std::uint64_t key = valueSlot_ ? bitsOf(*valueSlot_) : 0;
    CachedResult* entry = nullptr;
    if (cached) {
        if (!sameParametersAsCached()) {
            forgetResults();
            for (const BoundParameter& p : bound_)
                cachedParameters_.push_back(*p.slot);
        }
        if (lastResult_.generation == resultsGeneration_ && lastResult_.input == key)
            return lastResult_.result;
        if (!cachedResults_) cachedResults_ = std::make_unique<ResultTable>();
        entry = &(*cachedResults_)[cacheSlot(valueSlot_ ? *valueSlot_ : 0)];
        if (entry->generation == resultsGeneration_ && entry->input == key) {
            lastResult_ = *entry;
            return entry->result;
        }
    }
    double result = parsed_->Evaluate();
    if (std::isnan(result)) result = 0;
    if (entry) lastResult_ = *entry = {key, result, resultsGeneration_};
    return result;
}

// Levels are whole numbers asked for in runs: those of a run never share a slot.
std::size_t MappingFunction::cacheSlot(double input) {
    constexpr std::size_t mask = (std::size_t{1} << CACHE_BITS) - 1;
    if (input >= -1e9 && input <= 1e9 && input == std::trunc(input))
        return static_cast<std::size_t>(static_cast<std::int64_t>(input)) & mask;
    return (bitsOf(input) * 0x9E3779B97F4A7C15ull) >> (64 - CACHE_BITS);
}

bool MappingFunction::sameParametersAsCached() const {
    if (cachedParameters_.size() != bound_.size()) return false;
    for (std::size_t i = 0; i < bound_.size(); ++i)
        if (bitsOf(*bound_[i].slot) != bitsOf(cachedParameters_[i])) return false;
    return true;
}

void MappingFunction::forgetResults() const {
    ++resultsGeneration_;
    cachedParameters_.clear();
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
    valueIsParameter_ = false;
    for (const BoundParameter& p : bound_)
        if (p.slot == valueSlot_) valueIsParameter_ = true;
    parametersRead_ = false;
    forgetResults();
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
