/*
 * Exercises a number-to-number mapping in its formula, ease and curve modes, then the value object
 * that applies one to an input, then both as loaded from JSON. Most tests build a mapping by
 * filling its public fields and compare Evaluate with a result worked out by hand. The formula
 * text is parsed at the first evaluation and kept, so the helpers set the fields before anything
 * is evaluated. Parameters are different: Evaluate reads them through shared pointers on each
 * call, and the tests change the pointed-to numbers in between. The JSON tests use a fixture that
 * registers the known kinds and loads content from strings in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/content/Content.h"
#include "engine/Easing.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"
#include "values/CalculatedValue.h"
#include "values/Formula.h"
#include "values/MappingFunction.h"
#include "values/MappingKinds.h"
#include "values/SettableValue.h"
#include "values/ValueKinds.h"

using namespace smokestack;
using testing_support::TestEngine;

namespace {

// A number the test changes between evaluations.
struct MutableValue : IValue {
    // Tests write this field directly, which raises no handlers. A changed result therefore proves
    // that the evaluation read the value again, not that it was notified.
    double v = 0;
    Handlers h;
    explicit MutableValue(double v) : v(v) {}
    double Value() const override { return v; }
    Handlers& OnValueChanged() override { return h; }
};

// Returns a mapping that has not been parsed yet, so a syntax error in the text shows up later, in
// Validate or Evaluate, and not here.
MappingFunction formula(const std::string& text,
                        std::vector<MappingFunction::Parameter> parameters = {}) {
    MappingFunction f;
    f.type = MappingFunction::Type::Function;
    f.formula = text;
    f.parameters = std::move(parameters);
    return f;
}

// The bounds are floats, so a bound with no exact float form is already rounded before the mapping
// sees it.
MappingFunction eased(int code, float minIn, float maxIn, float minOut, float maxOut) {
    MappingFunction f;
    f.type = MappingFunction::Type::Ease;
    f.ease = code;
    f.minInput = minIn;
    f.maxInput = maxIn;
    f.minOutput = minOut;
    f.maxOutput = maxOut;
    return f;
}

// The lookup result is dereferenced without a check, so the name must be one that easeFromName
// knows.
int code(const char* name) {
    return *eng::easeFromName(name);
}

}  // namespace

TEST(MappingFunction, DefaultIsTheIdentityFormula) {
    MappingFunction f;
    EXPECT_EQ(f.type, MappingFunction::Type::Function);
    EXPECT_EQ(f.Evaluate(7), 7);
    EXPECT_EQ(f.Evaluate(-2.5), -2.5);
    EXPECT_EQ(f.Evaluate(1e300), 1e300);  // doubles all the way, no float rounding
    EXPECT_EQ(f.Validate(), "");
}

TEST(MappingFunction, LinearEaseMapsRangesAndClampsBothSides) {
    MappingFunction f = eased(code("Linear"), 0, 10, 100, 200);
    struct Case {
        double input, expected;
    };
    // With inputs 0 to 10 and outputs 100 to 200, an input of 2.5 is a quarter of the way and
    // gives 100 + 0.25 * 100 = 125. The inputs -3 and 12 lie outside and stop at the nearer end.
    for (Case c : {Case{5, 150}, {-3, 100}, {12, 200}, {0, 100}, {10, 200}, {2.5, 125}})
        EXPECT_DOUBLE_EQ(f.Evaluate(c.input), c.expected) << "input " << c.input;
    // Falling output ranges and NaN inputs stay inside the range.
    MappingFunction down = eased(code("Linear"), 0, 10, 50, 10);
    // Halfway down: 50 + (10 - 50) * 0.5 = 30.
    EXPECT_DOUBLE_EQ(down.Evaluate(5), 30);
    // An input past maxInput gives maxOutput even when that is the smaller number, so the clamp
    // has to follow the input side and not the size of the outputs.
    EXPECT_DOUBLE_EQ(down.Evaluate(99), 10);
    // Ease mode answers NaN with minOutput, whereas formula mode answers it with 0.
    EXPECT_DOUBLE_EQ(f.Evaluate(std::numeric_limits<double>::quiet_NaN()), 100);
}

TEST(MappingFunction, EaseWorksInSinglePrecision) {
    MappingFunction f = eased(code("Linear"), 0, 3, 0, 1);
    float t = 1.0f / 3.0f;
    // Repeats the interpolation in float and widens at the end. The float nearest to one third is
    // a different number from the double nearest to it, which is why the next check expects
    // inequality. Moving the ease arithmetic to double would change results and break both lines.
    EXPECT_EQ(f.Evaluate(1), static_cast<double>(0.0f + (1.0f - 0.0f) * t));
    EXPECT_NE(f.Evaluate(1), 1.0 / 3.0);
}

TEST(MappingFunction, EaseWithEqualInputsGivesMinOutputForEveryCurve) {
    for (int c = 0; c < eng::kEaseCount; ++c) {
        // Equal input bounds leave a span of zero, and dividing by it would give NaN for input 4
        // and an infinity for the others. The result must be minOutput on both sides, even for
        // 100, which lies above the bounds.
        MappingFunction f = eased(c, 4, 4, 20, 80);
        for (double input : {-10.0, 4.0, 100.0})
            EXPECT_EQ(f.Evaluate(input), 20) << eng::easeName(c) << " at " << input;
    }
}

TEST(MappingFunction, OvershootingCurvesAreCutAtTheOutputEnds) {
    for (const char* name :
         {"InBack", "OutBack", "InOutBack", "InElastic", "OutElastic", "InOutElastic"}) {
        MappingFunction f = eased(code(name), 0, 100, 10, 20);
        bool overshoots = false;
        for (int i = 0; i <= 100; ++i) {
            // The bare curve value, before any cut. Because the input range is 0 to 100, input i
            // sits at position i / 100, so this is the curve value behind f.Evaluate(i).
            float raw = eng::ease(f.ease, i / 100.0f);
            double out = f.Evaluate(i);
            EXPECT_GE(out, 10) << name << " at " << i;
            EXPECT_LE(out, 20) << name << " at " << i;
            if (raw > 1.0f) {
                overshoots = true;
                // Exact equality is intended: a curve value above 1 must land on maxOutput itself,
                // not merely near it.
                EXPECT_EQ(out, 20) << name << " at " << i;
            }
            if (raw < 0.0f) {
                overshoots = true;
                EXPECT_EQ(out, 10) << name << " at " << i;
            }
        }
        // Without this check the test would still pass if a listed curve never left the range from
        // 0 to 1, and the cut would go untested.
        EXPECT_TRUE(overshoots) << name;
    }
}

TEST(Formula, ComputesTheLanguage) {
    struct Case {
        const char* text;
        double input;
        double expected;
    };
    const double pi = std::numbers::pi;
    // Inputs are 0 where the text does not read value. Two traces: "min(value, 10) + max(-1, -2)"
    // at 20 is 10 + -1 = 9, and "max(min(value,5),1)" at -3 takes -3 from the inner call and then
    // 1 from the outer one.
    const Case cases[] = {
        {"value*2", 3, 6},
        {"2+3*4", 0, 14},
        {"(2+3)*4", 0, 20},
        {"10-4-3", 0, 3},  // equal levels group left to right
        {"12/3/2", 0, 2},
        {"2^3^2", 0, 512},  // powers group right to left
        {"2*3^2", 0, 18},
        {"-2^2", 0, -4},  // unary minus is looser than ^
        {"2^-1", 0, 0.5},
        {"2*-3", 0, -6},
        {"value - -2", 5, 7},
        {"-value+1", 5, -4},
        {"1.5e3", 0, 1500},
        {"2E-2", 0, 0.02},
        {"1e+2", 0, 100},
        {".5+1.", 0, 1.5},
        {" value \t* 2 ", 4, 8},
        {"sqrt(16)", 0, 4},
        {"abs(-4.5)", 0, 4.5},
        {"ln(e)", 0, 1},
        {"floor(2.7)", 0, 2},
        {"floor(-2.5)", 0, -3},
        {"ceiling(2.1)", 0, 3},
        {"ceiling(-2.1)", 0, -2},
        {"round(2.5)", 0, 2},  // halves go to the even neighbour
        {"round(3.5)", 0, 4},
        {"round(-2.5)", 0, -2},
        {"round(2.6)", 0, 3},
        {"round(value)", 0.5, 0},
        {"sin(PI/2)", 0, 1},
        {"sin (PI/2)", 0, 1},  // a space before the arguments is still a call
        {"cos(0)", 0, 1},
        {"tan(0)", 0, 0},
        {"asin(1)", 0, pi / 2},
        {"acos(1)", 0, 0},
        {"atan(1)", 0, pi / 4},
        {"atan2(1, 1)", 0, pi / 4},
        {"atan2(1, -1)", 0, 3 * pi / 4},
        {"atan2(-1, 0)", 0, -pi / 2},
        {"min(3, 7)", 0, 3},
        {"max(3, 7)", 0, 7},
        {"min(value, 10) + max(-1, -2)", 20, 9},
        {"max(min(value,5),1)", -3, 1},
        {"100*1.07^value", 2, 100 * 1.07 * 1.07},
    };
    for (const Case& c : cases) {
        MappingFunction f = formula(c.text);
        // Some cases expect 0, which is also what a formula that fails to parse returns. The empty
        // Validate result is what tells the two apart.
        EXPECT_EQ(f.Validate(), "") << c.text;
        // The tolerance is absolute and covers the last-digit rounding of the trigonometric and
        // power cases.
        EXPECT_NEAR(f.Evaluate(c.input), c.expected, 1e-12) << c.text;
    }
    // Infinities are numbers and pass through (a price nobody can pay).
    EXPECT_EQ(formula("1/value").Evaluate(0), std::numeric_limits<double>::infinity());
}

TEST(Formula, ConstantsHaveFullDoublePrecision) {
    double pi = formula("PI").Evaluate(0);
    // The literal stops after 14 decimals and is about 3e-15 below pi, so a double passes. Pi
    // rounded to float would be off by about 9e-8 and fail.
    EXPECT_LT(std::fabs(pi - 3.14159265358979), 1e-14);
    EXPECT_EQ(pi, std::numbers::pi);
    EXPECT_EQ(formula("e").Evaluate(0), std::numbers::e);
}

TEST(Formula, RejectsTextOutsideTheLanguage) {
    // Covers broken syntax, operators and functions the language lacks, wrong argument counts,
    // constants called like functions and wrong letter case. Some entries are close to accepted
    // text: "--value" fails although "value - -2" parses, and "1e999" fails as a literal beyond
    // the double range although a computed infinity is a valid result.
    const char* bad[] = {
        "value*", "(value",      "value)",  "2 3",      "value**2", "",
        "   ",    "log(2)",      "exp(1)",  "sum(1,2)", "avg(1,2)", "_pi",
        "_e",     "value>1?2:3", "value<2", "value=2",  "value==2", "value&&1",
        "1,2",    "(1,2)",       "\"a\"",   "rnd(1)",   "min(1)",   "min(1,2,3)",
        "sqrt()", "atan2(1)",    "2x",      "1e999",    "e(2)",     "PI(1)",
        "sin 2",  "value!",      "+value",  "value%2",  "--value",  "Sqrt(4)",
    };
    for (const char* text : bad) {
        EXPECT_NE(Formula::Check(text), "") << text;
        MappingFunction f = formula(text);
        EXPECT_NE(f.Validate(), "") << text;
        // Both inputs are nonzero, so a parser that accepted just the leading "value" of a bad
        // text would return 1 and 5 here instead of 0.
        EXPECT_EQ(f.Evaluate(1), 0) << text;
        EXPECT_EQ(f.Evaluate(5), 0) << text;
    }
    // The message has to quote the offending name or character, so that an author can find it in a
    // long formula.
    EXPECT_NE(Formula::Check("log(value)").find("unknown function 'log'"), std::string::npos);
    EXPECT_NE(Formula::Check("value < 2").find("'<'"), std::string::npos);
}

TEST(Formula, ListsTheParametersItReads) {
    // Mixes names that look alike: max without parentheses is a parameter while rnd() is a call,
    // and pi is a parameter while PI is the constant. The expected list follows the order in which
    // the names appear in the text.
    Formula f("value*base + max*level - rnd() + pi*PI");
    ASSERT_TRUE(f.ok()) << f.error();
    // Names are case-sensitive; a function name without "(" is a parameter too.
    EXPECT_EQ(f.parameterNames(),
              (std::vector<std::string>{"value", "base", "max", "level", "pi"}));
    EXPECT_TRUE(f.HasParameter("base"));
    EXPECT_FALSE(f.HasParameter("PI"));
    EXPECT_FALSE(f.HasParameter("rnd"));
    // Setting a name that the formula does not read is reported by the false result.
    EXPECT_FALSE(f.SetParameter("other", 1));
}

TEST(MappingFunction, ParametersAreReadAtEveryEvaluation) {
    auto base = std::make_shared<MutableValue>(10);
    auto unused = std::make_shared<MutableValue>(1000);
    // The formula never reads other, so its 1000 must not show up in the result.
    MappingFunction f = formula("value+base", {{"base", base}, {"other", unused}});
    EXPECT_EQ(f.Evaluate(1), 11);
    base->v = 20;
    EXPECT_EQ(f.Evaluate(1), 21);
    // Entries apply in order after the input, so one named "value" overrides it.
    MappingFunction over = formula("value", {{"value", base}});
    EXPECT_EQ(over.Evaluate(1), 20);
    // A function name used without "(" is a plain parameter.
    MappingFunction named = formula("value*max", {{"max", base}});
    // base still holds 20 from the change above, so this is 3 * 20.
    EXPECT_EQ(named.Evaluate(3), 60);
}

TEST(MappingFunction, EvaluateAgainTakesTheParameterNumbersReadLast) {
    auto base = std::make_shared<MutableValue>(10);
    MappingFunction f = formula("value+base", {{"base", base}});
    EXPECT_EQ(f.EvaluateAgain(1), 11);  // nothing read yet: reads
    base->v = 20;
    // base is already 20, but the number read last was 10, so the result is 2 + 10. The Evaluate
    // call after it reads again and gives 2 + 20.
    EXPECT_EQ(f.EvaluateAgain(2), 12);
    EXPECT_EQ(f.Evaluate(2), 22);
    base->v = 10;  // back to numbers met before: their results again
    EXPECT_EQ(f.Evaluate(1), 11);
    // The last reading is now the 10 taken by the Evaluate call just before, not the 20 from
    // earlier.
    EXPECT_EQ(f.EvaluateAgain(3), 13);
    MappingFunction over = formula("value", {{"value", base}});
    EXPECT_EQ(over.Evaluate(1), 10);
    EXPECT_EQ(over.EvaluateAgain(5), 10);  // the parameter still takes the input's place
}

TEST(MappingFunction, UnsetParametersKeepTheirLastNumber) {
    // A name that no entry has ever set counts as 0, so this is 1 + 0. That differs from an entry
    // whose pointer is null, which makes the whole result 0.
    EXPECT_EQ(formula("value+missing").Evaluate(1), 1);

    auto base = std::make_shared<MutableValue>(10);
    MappingFunction f = formula("value+base", {{"base", base}});
    EXPECT_EQ(f.Evaluate(1), 11);
    f.parameters.clear();  // nothing sets base any more
    // The 10 from the previous evaluation stays with the parsed formula, so removing the entry
    // does not bring base back to 0.
    EXPECT_EQ(f.Evaluate(1), 11);
    f.parameters = {{"base", std::make_shared<MutableValue>(3)}};
    // The parameter list can be replaced without a new parse: the new entry is matched by name and
    // gives 1 + 3.
    EXPECT_EQ(f.Evaluate(1), 4);
}

TEST(MappingFunction, FailuresGiveZero) {
    // A parameter the formula reads but that has no value.
    EXPECT_EQ(formula("value+base", {{"base", nullptr}}).Evaluate(1), 0);
    // An unread parameter without value does no harm.
    EXPECT_EQ(formula("value", {{"base", nullptr}}).Evaluate(1), 1);
    // A computation without a number.
    EXPECT_EQ(formula("sqrt(value)").Evaluate(-1), 0);
    EXPECT_EQ(formula("ln(value)").Evaluate(-1), 0);
    // Doubling NaN gives NaN, and a formula result that is not a number becomes 0.
    EXPECT_EQ(formula("value*2").Evaluate(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(MappingFunction, ParsesOnceAndCopiesParseOnTheirOwn) {
    MappingFunction f = formula("value*2");
    EXPECT_EQ(f.Evaluate(3), 6);
    f.formula = "value*3";
    EXPECT_EQ(f.Evaluate(3), 6);  // the parsed formula is kept
    MappingFunction copy(f);
    // The copy takes the current text, "value*3", and not the parsed form of "value*2" that its
    // source still uses.
    EXPECT_EQ(copy.Evaluate(3), 9);
    MappingFunction assigned = formula("value+1");
    // Evaluating first gives the target a parsed formula of its own. The assignment below must
    // drop it, otherwise the later result would stay 4 instead of becoming 9.
    EXPECT_EQ(assigned.Evaluate(3), 4);
    assigned = f;
    EXPECT_EQ(assigned.Evaluate(3), 9);
    // Being copied from does not make the source parse again.
    EXPECT_EQ(f.Evaluate(3), 6);

    // A failed parse is remembered too, and a copy tries again.
    MappingFunction broken = formula("value*");
    EXPECT_EQ(broken.Evaluate(3), 0);
    broken.formula = "value";
    EXPECT_EQ(broken.Evaluate(3), 0);
    // The temporary copy starts unparsed, reads the corrected text and returns its input, while
    // broken itself keeps giving 0.
    EXPECT_EQ(MappingFunction(broken).Evaluate(3), 3);
}

TEST(MappingFunction, RndDrawsFromTheSharedGeneratorAtEveryEvaluation) {
    TestEngine t;
    // Saved so that the generator can be rewound and the same draws repeated.
    const auto start = eng::random().state();
    MappingFunction f = formula("rnd()");
    double a = f.Evaluate(0);  // parses first: parsing draws nothing
    double b = f.Evaluate(0);
    EXPECT_NE(a, b);
    for (double v : {a, b}) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
    eng::random().setState(start);
    // After the rewind, the generator's own first two values must match the two formula results in
    // order. An extra draw during parsing or evaluation would shift the sequence and break the
    // match.
    EXPECT_EQ(eng::random().value(), static_cast<float>(a));
    EXPECT_EQ(eng::random().value(), static_cast<float>(b));

    eng::random().setState(start);
    MappingFunction again = formula("rnd()*10");
    // Rewound again, the new formula meets the same two draws, so each result is ten times the
    // earlier one.
    EXPECT_DOUBLE_EQ(again.Evaluate(0), a * 10);
    EXPECT_DOUBLE_EQ(again.Evaluate(0), b * 10);
}

TEST(MappingFunction, CurveBetweenAndBeyondItsKeys) {
    MappingFunction f;
    f.type = MappingFunction::Type::Curve;
    EXPECT_FLOAT_EQ(f.Evaluate(0.25), 0.25f);  // the default curve is the identity on [0, 1]
    f.curve = eng::AnimationCurve({{0, 0, 0, 0}, {10, 100, 0, 0}});
    EXPECT_FLOAT_EQ(f.Evaluate(5), 50);
    // With flat tangents the curve follows 3t^2 - 2t^3. At t = 0.3 that is 0.27 - 0.054 = 0.216,
    // times 100. A straight line would give 30.
    EXPECT_FLOAT_EQ(f.Evaluate(3), 21.6f);  // Hermite with flat tangents
    // Outside the keys the curve holds the value of the nearest end key.
    EXPECT_EQ(f.Evaluate(-5), 0);
    EXPECT_EQ(f.Evaluate(20), 100);
    // Codes outside the three kinds read the curve too.
    f.type = static_cast<MappingFunction::Type>(7);
    EXPECT_FLOAT_EQ(f.Evaluate(5), 50);
}

TEST(MappingFunction, GetValuesKeepsTheOrder) {
    MappingFunction f = formula("value^2");
    EXPECT_EQ(f.GetValues({3, -1, 0, 10}), (std::vector<double>{9, 1, 0, 100}));
    EXPECT_TRUE(f.GetValues({}).empty());
}

TEST(CalculatedValue, MapsItsInputAndSharesItsHandlers) {
    TestEngine t;
    auto level = std::make_shared<SettableValue>();
    level->preferencesKey = "Level";
    level->defaultValue = 2;
    CalculatedValue calc;
    calc.inputValue = level;
    // No mapping function is set at this point, so the input's number comes through unchanged.
    EXPECT_EQ(calc.Value(), 2);  // identity by default
    calc.mappingFunction = std::make_shared<MappingFunction>(formula("value*10"));
    EXPECT_EQ(calc.Value(), 20);

    int raised = 0;
    calc.OnValueChanged().add([&] { ++raised; });
    // The handler was added through calc, yet a change of the input raises it, because both return
    // the same handler object. The count of 1 also shows that it is not raised a second time by
    // way of calc.
    level->SetValue(5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(calc.Value(), 50);
    EXPECT_EQ(&calc.OnValueChanged(), &level->OnValueChanged());
}

TEST(CalculatedValue, WithoutInputIsZeroAndKeepsItsOwnHandlers) {
    CalculatedValue calc;
    calc.mappingFunction = std::make_shared<MappingFunction>(formula("value+5"));
    // The result is 0 and not 5, so the mapping is skipped without an input instead of being run
    // on 0.
    EXPECT_EQ(calc.Value(), 0);
    int raised = 0;
    calc.OnValueChanged().add([&] { ++raised; });
    calc.OnValueChanged().raise();
    EXPECT_EQ(raised, 1);
}

namespace {

// Loads JSON text against a registry that holds the value and mapping kinds. The constructor
// registers both before a test body can call load, since the loader looks up the "type" names
// there.
class MappingContent : public ::testing::Test {
protected:
    MappingContent() {
        registerValueKinds(registry_);
        registerMappingKinds(registry_);
    }
    std::unique_ptr<content::Content> load(const std::string& file, const std::string& json) {
        return content::Content::loadTexts(registry_, {{file, json}});
    }
    // Reads a named value as a number. If the name is not found it records a failure and returns
    // NaN, which compares equal to nothing, so the caller's check fails too instead of
    // dereferencing null.
    double value(content::Content& c, const char* name) {
        auto v = c.get<IValue>(name);
        EXPECT_TRUE(v) << name;
        return v ? v->Value() : std::nan("");
    }

    // Declared before the registry, so it is constructed first and destroyed last.
    TestEngine engine_;
    content::ContentRegistry registry_;
};

}  // namespace

TEST_F(MappingContent, LoadsEveryFormOfMappingFunction) {
    // A mapping function may be an object, a formula string, a plain number, a reference or left
    // out. Within an object, the mode and the ease may be given by name or by number, and a
    // parameter may be a number or a reference.
    auto c = load("mapping.json", R"j({
        "Level": {"type": "SettableValue", "defaultValue": 3, "serialize": false},
        "Bonus": {"type": "AbsoluteValue", "value": 2},
        "Cost": {"type": "CalculatedValue", "inputValue": "@Level", "mappingFunction": {
            "type": "MappingFunction", "mode": "Function", "formula": "value*base+bonus^2",
            "parameters": {"base": 10, "bonus": "@Bonus"}}},
        "Eased": {"type": "CalculatedValue", "inputValue": "@Level", "mappingFunction": {
            "type": "MappingFunction", "mode": "Ease", "ease": "Linear",
            "minInput": 0, "maxInput": 10, "minOutput": 100, "maxOutput": 200}},
        "EasedByCode": {"type": "CalculatedValue", "inputValue": "@Level", "mappingFunction": {
            "type": "MappingFunction", "mode": 0, "ease": 1, "maxInput": 10}},
        "Shaped": {"type": "CalculatedValue", "inputValue": "@Level", "mappingFunction": {
            "type": "MappingFunction", "mode": "Curve",
            "curve": [[0, 0, 0, 0], {"time": 10, "value": 100}]}},
        "Text": {"type": "CalculatedValue", "inputValue": "@Level", "mappingFunction": "value*2"},
        "Constant": {"type": "CalculatedValue", "inputValue": "@Level", "mappingFunction": 5},
        "Shared": {"type": "MappingFunction", "formula": "value+1"},
        "ByRef": {"type": "CalculatedValue", "inputValue": "@Level", "mappingFunction": "@Shared"},
        "Identity": {"type": "CalculatedValue", "inputValue": "@Level"}
    })j");
    ASSERT_TRUE(c->ok()) << c->errorReport();
    // Level is 3 and Bonus is 2, so the cost is 3 * 10 + 2^2 = 34.
    EXPECT_EQ(value(*c, "Cost"), 34);
    EXPECT_DOUBLE_EQ(value(*c, "Eased"), 130);
    // The fields left out act as 0 for both minimums and 1 for maxOutput, so the result is 3 / 10.
    EXPECT_FLOAT_EQ(value(*c, "EasedByCode"), 0.3f);
    // One key is an array with tangents and the other an object without them. The result matches a
    // curve with flat tangents at both keys, so a tangent left out counts as 0.
    EXPECT_FLOAT_EQ(value(*c, "Shaped"), 21.6f);
    EXPECT_EQ(value(*c, "Text"), 6);
    EXPECT_EQ(value(*c, "Constant"), 5);
    EXPECT_EQ(value(*c, "ByRef"), 4);
    EXPECT_EQ(value(*c, "Identity"), 3);

    auto shared = c->get<MappingFunction>("Shared");
    // Compares pointers: a reference yields the very same object, not a copy with equal fields.
    EXPECT_EQ(c->get<CalculatedValue>("ByRef")->mappingFunction, shared);
    auto cost = c->get<CalculatedValue>("Cost")->mappingFunction;
    // Stops the test on a wrong count, since the next two lines index into the list.
    ASSERT_EQ(cost->parameters.size(), 2u);
    EXPECT_EQ(cost->parameters[0].name, "base");
    EXPECT_EQ(cost->parameters[1].name, "bonus");
}

TEST_F(MappingContent, FaultsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        // Where the fault must be reported: field names joined by dots, with array elements as
        // [index].
        const char* path;
        const char* says;
    };
    // The raw strings need the j delimiter because a formula such as "log(value)" contains a
    // parenthesis followed by a quote, which would end a plain raw string. Loading is stricter
    // than evaluation: mode 3 is a fault here, while Evaluate treats an unknown type code as a
    // curve.
    const Case cases[] = {
        {R"j({"Cost": {"type": "CalculatedValue", "inputValue": 1, "mappingFunction":
            {"type": "MappingFunction", "formula": "log(value)"}}})j",
         "Cost.mappingFunction.formula", "unknown function 'log'"},
        {R"j({"Cost": {"type": "CalculatedValue", "inputValue": 1, "mappingFunction": "value*"}})j",
         "Cost.mappingFunction", "value*"},
        {R"j({"Curve": {"type": "MappingFunction", "formula": "2 +* value"}})j", "Curve.formula",
         "2 +* value"},
        {R"j({"Curve": {"type": "MappingFunction", "mode": "Linear"}})j", "Curve.mode", "Linear"},
        {R"j({"Curve": {"type": "MappingFunction", "mode": 3}})j", "Curve.mode", "3"},
        {R"j({"Curve": {"type": "MappingFunction", "ease": "OutWobble"}})j", "Curve.ease",
         "OutWobble"},
        {R"j({"Curve": {"type": "MappingFunction", "ease": 36}})j", "Curve.ease", "36"},
        {R"j({"Curve": {"type": "MappingFunction", "parameters": {"base": null}}})j",
         "Curve.parameters.base", "value"},
        {R"j({"Curve": {"type": "MappingFunction", "parameters": {"2x": 1}}})j",
         "Curve.parameters.2x", "letter"},
        {R"j({"Curve": {"type": "MappingFunction", "parameters": [1, 2]}})j", "Curve.parameters",
         "object"},
        {R"j({"Curve": {"type": "MappingFunction", "curve": [[0, 0], [1]]}})j", "Curve.curve[1]",
         "key"},
        {R"j({"Curve": {"type": "MappingFunction", "curve": [[1, 0], [0, 1]]}})j", "Curve.curve[1]",
         "time order"},
        {R"j({"Curve": {"type": "MappingFunction", "curve": [{"time": 0}]}})j",
         "Curve.curve[0].value", "missing"},
        {R"j({"Curve": {"type": "MappingFunction", "curve": []}})j", "Curve.curve", "one or more"},
        {R"j({"Cost": {"type": "CalculatedValue", "inputValue": 1, "mappingFunction": true}})j",
         "Cost.mappingFunction", "formula"},
        {R"j({"Cost": {"type": "CalculatedValue", "mappingFunction": "value"}})j",
         "Cost.inputValue", "missing"},
    };
    for (const Case& c : cases) {
        auto content = load("costs.json", c.json);
        // Taking the first error needs at least one to exist, so this must be an ASSERT. It leaves
        // the whole test, so later cases do not run after a failure here.
        ASSERT_FALSE(content->ok()) << c.json;
        const auto& e = content->errors().front();
        EXPECT_EQ(e.file, "costs.json") << c.json;
        // Just the first error is compared, so a fault that sets off others must still be reported
        // first.
        EXPECT_EQ(e.path, c.path) << content->errorReport();
        EXPECT_NE(e.message.find(c.says), std::string::npos) << content->errorReport();
    }
    // What loads despite a bad formula computes 0 rather than failing.
    auto content = load("costs.json", cases[0].json);
    // The unknown function is reported as an error, yet Cost is still created and can be read by
    // name.
    EXPECT_EQ(value(*content, "Cost"), 0);
}
