#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "engine/Curve.h"
#include "values/IValue.h"

namespace smokestack {

class Formula;

// A function from a number to a number, authored as an eased interpolation between two ranges,
// a formula with named parameters, or a keyframe curve. Every curve of the game is one.
class MappingFunction : public Authored {
public:
    enum class Type { Ease = 0, Function = 1, Curve = 2 };
    struct Parameter {
        std::string name;
        IValuePtr value;
    };

    static constexpr int CURVE_POINTS = 11;  // designer preview: 11 samples from 0 to 100

    Type type = Type::Function;
    int ease = 0;
    float minInput = 0;
    float maxInput = 1;
    float minOutput = 0;
    float maxOutput = 1;
    std::vector<Parameter> parameters;
    std::string formula = "value";
    eng::AnimationCurve curve = eng::AnimationCurve::linear01();

    MappingFunction();
    MappingFunction(const MappingFunction& other);  // copies the data, not the parsed formula
    MappingFunction& operator=(const MappingFunction& other);
    ~MappingFunction() override;

    double Evaluate(double value) const;
    // The same at another input with the parameter numbers the last Evaluate read (for runs of
    // levels in which nothing changes); like Evaluate when there was none.
    double EvaluateAgain(double value) const;
    std::vector<double> GetValues(const std::vector<double>& inputs) const;
    // Changes whenever the parameter numbers a formula's results were computed with change (or
    // the formula is bound again): equal numbers mean equal results at every input.
    std::uint64_t ResultsGeneration() const { return resultsGeneration_; }
    // Empty when the formula parses (with known functions only), else what is wrong.
    std::string Validate() const;

private:
    double evaluateEase(double value) const;
    double evaluateFormula(double value, bool readParameters) const;
    bool parse() const;
    void bindParameters() const;

    // An entry of parameters that the parsed formula reads, and where its number goes.
    struct BoundParameter {
        std::size_t index;
        double* slot;
    };

    mutable std::unique_ptr<Formula> parsed_;  // parsed on first evaluation
    mutable bool parseFailed_ = false;
    mutable double* valueSlot_ = nullptr;  // where the input goes (null: the formula ignores it)
    mutable std::vector<BoundParameter> bound_;
    mutable std::size_t boundCount_ = 0;     // parameters.size() when bound_ was made
    mutable bool parametersRead_ = false;    // the last reading of the parameters succeeded
    mutable bool valueIsParameter_ = false;  // an entry of parameters is named "value"

    // A formula without rnd() gives the same number for the same input and parameter numbers:
    // results met since the parameters last changed, kept by the input's bits in a table where
    // a newer input takes the place of an older one. (Prices of the same levels are asked for
    // by several buttons every frame.)
    // An entry holds for the parameter numbers of its generation only, so forgetting the
    // results is drawing a new generation.
    struct CachedResult {
        std::uint64_t input = 0;
        double result = 0;
        std::uint64_t generation = 0;
    };
    static constexpr int CACHE_BITS = 8;
    using ResultTable = std::array<CachedResult, std::size_t{1} << CACHE_BITS>;
    static std::size_t cacheSlot(double input);
    bool sameParametersAsCached() const;
    void forgetResults() const;
    mutable std::vector<double> cachedParameters_;        // numbers of bound_, in its order
    mutable std::unique_ptr<ResultTable> cachedResults_;  // made at the first evaluation
    mutable CachedResult lastResult_;  // the last one met: most reads ask the same again
    mutable std::uint64_t resultsGeneration_ = 1;
};

}  // namespace smokestack
