/*
 * Tries a mapping function's formula at sample inputs and reports at most one content error. The
 * check parses its own copy of the formula, writes the parameter numbers into its slots once, then
 * changes only the "value" slot between evaluations. A first pass finds infinities and the first
 * result that is not a number; a second pass tells divisions by zero from overflow.
 */
#include "values/FormulaInputsCheck.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/Format.h"
#include "values/ContentNumber.h"
#include "values/Formula.h"

namespace smokestack {

namespace {

constexpr long kMaxWholeNumbers = 1000;

}  // namespace

void checkFormulaAtInputs(content::ContentContext& context, const MappingFunction& function,
                          const std::string& path, const std::vector<double>& inputs,
                          const std::string& inputName) {
    if (function.type != MappingFunction::Type::Function || inputs.empty()) return;
    if (function.formula == "value") return;  // the identity, the default
    const Formula formula(function.formula);
    if (!formula.ok()) return;  // reported where the formula was read

    // Null when the formula does not read "value"; the result is then the same at each input, so
    // one evaluation is enough.
    double* input = formula.ParameterSlot("value");
    std::string given;  // the parameters' numbers, for the fault
    for (const MappingFunction::Parameter& p : function.parameters) {
        double* slot = formula.ParameterSlot(p.name);
        if (!slot) continue;
        *slot = contentNumber(p.value).value_or(1);
        given += (given.empty() ? "" : ", ") + p.name + " = " + eng::toText(*slot);
        if (p.name == "value") input = nullptr;  // the parameter is what the formula reads
    }
    for (const std::string& name : formula.parameterNames()) {
        const bool listed = std::any_of(function.parameters.begin(), function.parameters.end(),
                                        [&](const auto& p) { return p.name == name; });
        if (!listed && name != "value")
            given += (given.empty() ? "" : ", ") + name + " = 0, given by no parameter";
    }
    if (!given.empty()) given = " (with " + given + ")";

    // Division by zero shows in the floating-point flags; reading and clearing them is slow,
    // so they are read once for all inputs, and input by input only when they were raised.
    auto evaluate = [&](double x) {
        if (input) *input = x;
        return formula.EvaluateWithoutDrawing();
    };
    const std::size_t count = input ? inputs.size() : std::min<std::size_t>(inputs.size(), 1);
    std::feclearexcept(FE_ALL_EXCEPT);
    // An index equal to count means none found.
    std::size_t notANumber = count, infinite = count;
    for (std::size_t i = 0; i < count && notANumber == count; ++i) {
        const double result = evaluate(inputs[i]);
        if (std::isnan(result)) notANumber = i;
        if (std::isinf(result) && infinite == count) infinite = i;
    }
    std::size_t dividedByZero = count;
#ifdef FE_DIVBYZERO  // WebAssembly keeps no floating-point flags: the desktop's check tells
    if (infinite < notANumber && std::fetestexcept(FE_DIVBYZERO))
        for (std::size_t i = infinite; i < notANumber && dividedByZero == count; ++i) {
            // The flags stay raised until cleared, so without this an earlier input's division
            // would be blamed on a later one that only overflows.
            std::feclearexcept(FE_ALL_EXCEPT);
            if (std::isinf(evaluate(inputs[i])) && std::fetestexcept(FE_DIVBYZERO))
                dividedByZero = i;
        }
#endif
    auto where = [&](std::size_t i) {
        return (input ? " at " + inputName + " " + eng::toText(inputs[i]) : "") + given;
    };
    // The earlier failure wins: for 1/value at 0, 1, 2, infinite and dividedByZero are 0 while
    // notANumber stays 3, so the division at 0 is reported.
    if (dividedByZero < notANumber)
        context.error(path, "the formula \"" + function.formula + "\" divides by zero" +
                                where(dividedByZero));
    else if (notANumber < count)
        context.error(path, "the formula \"" + function.formula + "\" is not a number" +
                                where(notANumber) +
                                " (0/0, a root or logarithm of a negative number...); in play "
                                "it would count as 0");
}

std::vector<double> wholeNumbersToCheck(int first, int last) {
    std::vector<double> out;
    if (last < first) return out;
    // Subtracted as doubles because the span of two ints can exceed the int range.
    const double span = static_cast<double>(last) - first;
    if (span <= kMaxWholeNumbers) {
        // A double counter can step past the largest int, where an int would overflow and the loop
        // never end properly.
        for (double n = first; n <= last; ++n)
            out.push_back(n);
        return out;
    }
    // From 1 to 2001 the span is 2000, giving 1, 3, 5 up to 2001. Steps are longer than 1 here, so
    // no number repeats.
    for (long i = 0; i <= kMaxWholeNumbers; ++i)
        out.push_back(std::floor(first + span * static_cast<double>(i) / kMaxWholeNumbers));
    return out;
}

}  // namespace smokestack
