#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace smokestack {

// A formula text of game data, parsed once into a fast expression.
//
// The language:
//   numbers     decimal, with an optional exponent: 12, 0.5, .5, 1.5e3, 2E-4
//   parameters  a name that starts with a letter (letters, digits and _ may follow) and is not
//               a constant; created on first use, 0 until set, keeping its last number
//   constants   PI (full double precision) and e
//   operators   + and - (loosest), * and /, ^ (tightest, right to left: 2^3^2 is 2^9);
//               equal levels group left to right
//   unary minus binds like * and / and looser than ^: -2^2 is -4, 2^-1 is 0.5, 2*-3 is -6;
//               it does not repeat (--2 is a fault) and there is no unary plus
//   calls       sqrt abs ln floor ceiling round sin cos tan asin acos atan (one argument),
//               atan2(y, x) min(a, b) max(a, b) (two), rnd() (none: a uniform number in [0, 1]
//               from the game's shared generator, drawn afresh at every evaluation)
//   grouping    parentheses; arguments are separated by commas
// round halves to the even neighbour. A name followed by "(" must be one of the functions
// above; a function name without "(" is a plain parameter name. Nothing else (comparisons,
// conditionals, strings, other functions or constants) is part of the language.
class Formula {
public:
    explicit Formula(std::string_view text);
    ~Formula();
    Formula(const Formula&) = delete;
    Formula& operator=(const Formula&) = delete;

    bool ok() const { return error_.empty(); }
    // Why the text is not a formula; empty when it parsed.
    const std::string& error() const { return error_; }
    const std::string& text() const { return text_; }

    // The parameters the formula reads, in order of first use.
    const std::vector<std::string>& parameterNames() const { return names_; }
    bool HasParameter(std::string_view name) const { return findSlot(name) != nullptr; }
    // False (and nothing set) when the formula does not read `name`.
    bool SetParameter(std::string_view name, double value);
    // Where the number of a parameter lives, for callers that set it at every evaluation; null
    // when the formula does not read `name`. Valid as long as the formula.
    double* ParameterSlot(std::string_view name) const { return findSlot(name); }

    // Whether it calls rnd(): only then do two evaluations with the same parameters differ.
    bool drawsRandom() const { return drawsRandom_; }

    // The formula's number; NaN when it did not parse or cannot be computed.
    double Evaluate() const;
    // The same with rnd() at 0, drawing nothing from the game's generator (for checks).
    double EvaluateWithoutDrawing() const;

    // Why `text` is not a formula; empty when it is.
    static std::string Check(std::string_view text);

private:
    class Parser;

    double* findSlot(std::string_view name) const;
    double* addParameter(std::string_view name);
    static double* onNewParameter(const char* name, void* formula);
    static double drawRandom(void* formula);

    std::string text_;
    std::string error_;
    std::unique_ptr<Parser> parser_;
    std::vector<std::string> names_;
    mutable std::deque<double> values_;  // stable addresses, one per name
    mutable bool drawNothing_ = false;   // while parsing or checking, rnd() is 0
    bool drawsRandom_ = false;
};

}  // namespace smokestack
