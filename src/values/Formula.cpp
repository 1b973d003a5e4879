/*
 * Compiles a formula text once, then evaluates it with named parameters. prepare() checks the text
 * against the game's language, and a Parser limited to the functions and constants defined here
 * compiles it, asking for a slot in values_ for each name it does not know. SetParameter writes to
 * those slots and Evaluate reads them through the parser. A text with a fault leaves a message in
 * error_ and no parser, and evaluates to NaN. The parser holds the addresses of the slots and of
 * the Formula, so neither may move while it lives.
 */
#include "values/Formula.h"

#include <muParser.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <system_error>

#include "engine/Engine.h"
#include "values/Rounding.h"

namespace smokestack {

namespace {

// The names that may stand before a "(". Each has to be defined in InitFun too: prepare() turns
// away a name missing here, and the library one missing there.
constexpr std::array<std::string_view, 16> kFunctions = {
    "sqrt", "abs",  "ln",   "floor", "ceiling", "round", "sin", "cos",
    "tan",  "asin", "acos", "atan",  "atan2",   "min",   "max", "rnd",
};

bool isFunction(std::string_view name) {
    for (auto f : kFunctions)
        if (f == name) return true;
    return false;
}

// Plain ASCII ranges, because the answer of std::isalpha depends on the locale.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameChar(char c) {
    return isLetter(c) || isDigit(c) || c == '_';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Length of the number that starts at s (0 when none): digits with an optional point and
// fraction (at least one digit in all), then an optional exponent. s ends with a NUL.
std::size_t numberLength(const char* s) {
    std::size_t i = 0, digits = 0;
    for (; isDigit(s[i]); ++i)
        ++digits;
    if (s[i] == '.')
        for (++i; isDigit(s[i]); ++i)
            ++digits;
    // A point alone is no number, while "5." and ".5" are.
    if (digits == 0) return 0;
    if (s[i] == 'e' || s[i] == 'E') {
        std::size_t j = i + 1;
        if (s[j] == '+' || s[j] == '-') ++j;
        // The exponent counts only when a digit follows: "2e3" is 3 characters long, but "2e" is 1
        // and leaves the "e" to be read as a name.
        if (isDigit(s[j])) {
            while (isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

bool readNumber(const char* s, std::size_t length, double& out) {
    auto [end, ec] = std::from_chars(s, s + length, out, std::chars_format::general);
    // Both conditions matter: "1e999" is well formed and used up in full, yet does not fit in a
    // double.
    return ec == std::errc() && end == s + length;
}

std::string at(std::size_t pos) {
    return " at position " + std::to_string(pos);
}

// Checks the text against the language (the parts the expression library would accept but
// the game does not) and returns it ready for the library: function names joined to their
// "(" so that "sin (x)" is a call. Returns the fault, or empty.
std::string prepare(const std::string& text, std::string& out, bool& drawsRandom) {
    std::vector<bool> callParens;  // per open parenthesis: does it hold a call's arguments?
    bool empty = true;
    const char* s = text.c_str();
    for (std::size_t i = 0; i < text.size();) {
        char c = s[i];
        if (isSpace(c)) {
            out.push_back(c);
            ++i;
            continue;
        }
        empty = false;
        if (std::size_t n = numberLength(s + i)) {
            double v = 0;
            if (!readNumber(s + i, n, v))
                return "number '" + text.substr(i, n) + "' is out of range" + at(i);
            out.append(text, i, n);
            i += n;
            continue;
        }
        // A name starts with a letter and may go on with digits and underscores; a leading
        // underscore ends up as an unexpected character below.
        if (isLetter(c)) {
            std::size_t end = i;
            while (end < text.size() && isNameChar(s[end]))
                ++end;
            std::string name = text.substr(i, end - i);
            std::size_t next = end;
            while (next < text.size() && isSpace(s[next]))
                ++next;
            out += name;
            i = end;
            // Spaces between a function and its "(" are left out of the result. A name without a
            // "(" is passed on unchecked, for the library to match with a constant or take as a
            // parameter.
            if (next < text.size() && s[next] == '(') {
                // i already stands after the name, so its length is taken off to report where the
                // name starts.
                if (!isFunction(name))
                    return "unknown function '" + name + "'" + at(i - name.size());
                if (name == "rnd") drawsRandom = true;
                out.push_back('(');
                callParens.push_back(true);
                i = next + 1;
            }
            continue;
        }
        switch (c) {
            case '+':
            case '-':
            case '*':
            case '/':
            case '^':
                break;
            case '(':
                callParens.push_back(false);
                break;
            case ')':
                if (!callParens.empty()) callParens.pop_back();
                break;  // an unmatched ")" is reported by the library
            // Only the innermost open parenthesis decides: "max(1, 2)" passes, while "max((1, 2),
            // 3)" is reported at position 6, where the comma sits in a plain group.
            case ',':
                if (callParens.empty() || !callParens.back())
                    return "a comma outside the arguments of a function" + at(i);
                break;
            default:
                return std::string("unexpected character '") + c + "'" + at(i);
        }
        out.push_back(c);
        ++i;
    }
    if (empty) return "the formula is empty";
    return {};
}

// The functions of the language.
namespace fn {
double negate(double x) {
    return -x;
}
double abs(double x) {
    return std::fabs(x);
}
double ln(double x) {
    return std::log(x);
}
double sqrt(double x) {
    return std::sqrt(x);
}
double floor(double x) {
    return std::floor(x);
}
double ceiling(double x) {
    return std::ceil(x);
}
double round(double x) {
    return RoundHalfToEven(x);
}
double sin(double x) {
    return std::sin(x);
}
double cos(double x) {
    return std::cos(x);
}
double tan(double x) {
    return std::tan(x);
}
double asin(double x) {
    return std::asin(x);
}
double acos(double x) {
    return std::acos(x);
}
double atan(double x) {
    return std::atan(x);
}
double atan2(double y, double x) {
    return std::atan2(y, x);
}
// A comparison with NaN is false, so the second argument is returned: min(NaN, 1) is 1 and min(1,
// NaN) is NaN. max behaves the same way.
double min(double a, double b) {
    return a < b ? a : b;
}
double max(double a, double b) {
    return a > b ? a : b;
}
}  // namespace fn

// The library's number reader: the same numbers as prepare() accepts.
int readValue(const char* expr, int* pos, double* value) {
    std::size_t n = numberLength(expr);
    // Returning 0 tells the library that no number starts here, so it tries other kinds of token;
    // the position moves only on success.
    if (n == 0 || !readNumber(expr, n, *value)) return 0;
    *pos += static_cast<int>(n);
    return 1;
}

}  // namespace

// The expression library with the game's language only: our constants, functions and unary
// minus, and none of its own.
class Formula::Parser : public mu::ParserBase {
public:
    // Virtual calls made from a base constructor would not reach the overrides below, so the
    // set-up steps are run from here.
    explicit Parser(Formula* owner) : owner_(owner) {
        AddValIdent(&readValue);
        InitCharSets();
        InitFun();
        InitConst();
        InitOprt();
    }

    void InitCharSets() override {
        DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        DefineOprtChars("+-*/^");
        DefineInfixOprtChars("-");
    }
    void InitFun() override {
        DefineFun("sqrt", &fn::sqrt);
        DefineFun("abs", &fn::abs);
        DefineFun("ln", &fn::ln);
        DefineFun("floor", &fn::floor);
        DefineFun("ceiling", &fn::ceiling);
        DefineFun("round", &fn::round);
        DefineFun("sin", &fn::sin);
        DefineFun("cos", &fn::cos);
        DefineFun("tan", &fn::tan);
        DefineFun("asin", &fn::asin);
        DefineFun("acos", &fn::acos);
        DefineFun("atan", &fn::atan);
        DefineFun("atan2", &fn::atan2);
        DefineFun("min", &fn::min);
        DefineFun("max", &fn::max);
        // Never folded into a constant: each evaluation draws a new number.
        DefineFunUserData("rnd", &Formula::drawRandom, owner_, false);
    }
    void InitConst() override {
        DefineConst("PI", std::numbers::pi);
        DefineConst("e", std::numbers::e);
    }
    // At this priority the power is applied before the minus, so "-2^2" is -4.
    void InitOprt() override { DefineInfixOprt("-", &fn::negate, mu::prINFIX); }

private:
    // Not owned. InitFun hands it to rnd, so it has to be set before the constructor's body runs.
    Formula* owner_;
};

Formula::Formula(std::string_view text) : text_(text) {
    std::string prepared;
    error_ = prepare(text_, prepared, drawsRandom_);
    // A text that fails the check never reaches the library, and the message keeps its position in
    // the text as written.
    if (!error_.empty()) return;
    try {
        parser_ = std::make_unique<Parser>(this);
        // Has to be in place before the first evaluation, which is when unknown names turn up and
        // ask for their slots.
        parser_->SetVarFactory(&Formula::onNewParameter, this);
        parser_->SetExpr(prepared);
        // The library compiles on its first evaluation; do it now so faults show up here.
        drawNothing_ = true;
        // Parameters still hold 0 and rnd gives 0 in this run, so compiling takes nothing from the
        // game's random sequence.
        parser_->Eval();
        drawNothing_ = false;
        if (parser_->GetNumResults() != 1) error_ = "a formula computes one number";
    } catch (const mu::ParserError& e) {
        error_ = e.GetMsg();
    }
    // Cleared once more because a ParserError skips the line that does it inside the try block.
    drawNothing_ = false;
    if (!error_.empty()) parser_.reset();
}

Formula::~Formula() = default;

// names_ and values_ run in parallel: a name at index i has its number at index i. Null means that
// the formula does not use the name.
double* Formula::findSlot(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return &values_[i];
    return nullptr;
}

double* Formula::addParameter(std::string_view name) {
    if (double* slot = findSlot(name)) return slot;
    names_.emplace_back(name);
    // The library keeps the address returned here and reads the number through it at each
    // evaluation, so a parameter can change without compiling again. Adding further slots must not
    // move the earlier ones.
    values_.push_back(0);
    return &values_.back();
}

// Called by the library while it compiles; the second argument is the Formula given to
// SetVarFactory.
double* Formula::onNewParameter(const char* name, void* formula) {
    return static_cast<Formula*>(formula)->addParameter(name);
}

double Formula::drawRandom(void* formula) {
    // Tested before a generator is touched, so such a run leaves the random sequence as it was.
    if (static_cast<Formula*>(formula)->drawNothing_) return 0;
    if (eng::Engine::hasCurrent()) return eng::random().value();
    // Shared by all formulas and created on first use, so its sequence goes on from one call to
    // the next.
    static eng::Random standalone;  // tools and checks that run without an engine
    return standalone.value();
}

bool Formula::SetParameter(std::string_view name, double value) {
    double* slot = findSlot(name);
    // Parameters come from the text alone; an unknown name is not added, and the caller learns of
    // it from the result.
    if (!slot) return false;
    *slot = value;
    return true;
}

double Formula::Evaluate() const {
    if (!parser_) return std::numeric_limits<double>::quiet_NaN();
    try {
        return parser_->Eval();
    } catch (const mu::ParserError&) {
        // A fault during evaluation gives the same NaN as a formula that did not compile, so
        // callers have one case to test for.
        return std::numeric_limits<double>::quiet_NaN();
    }
}

double Formula::EvaluateWithoutDrawing() const {
    // Evaluate turns a ParserError into NaN, so the flag is cleared again after such a fault as
    // well.
    drawNothing_ = true;
    const double result = Evaluate();
    drawNothing_ = false;
    return result;
}

std::string Formula::Check(std::string_view text) {
    // Builds a temporary formula, compile run included, and returns its message; an empty one
    // means that the text can be used.
    return Formula(text).error();
}

}  // namespace smokestack
