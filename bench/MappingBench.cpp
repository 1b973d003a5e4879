#include <benchmark/benchmark.h>

#include <muParser.h>

#include <memory>

#include "values/Adapters.h"
#include "values/MappingFunction.h"

namespace {

constexpr const char* kFormula = "value*base+level^2";

// A parsed cost formula with two parameter values, evaluated at a new input each time.
void BM_MappingFunctionFormula(benchmark::State& state) {
    smokestack::MappingFunction f;
    f.formula = kFormula;
    f.parameters = {{"base", std::make_shared<smokestack::AbsoluteValue>(3.0)},
                    {"level", std::make_shared<smokestack::AbsoluteValue>(7.0)}};
    double input = 0;
    benchmark::DoNotOptimize(f.Evaluate(input));  // parses
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.Evaluate(input));
        input += 1;
    }
}
BENCHMARK(BM_MappingFunctionFormula)->Repetitions(5)->ReportAggregatesOnly(true);

// The expression library alone on the same formula: its three variables written, then Eval.
void BM_MuparserRawFormula(benchmark::State& state) {
    double value = 0, base = 0, level = 0;
    mu::Parser parser;
    parser.DefineVar("value", &value);
    parser.DefineVar("base", &base);
    parser.DefineVar("level", &level);
    parser.SetExpr(kFormula);
    benchmark::DoNotOptimize(parser.Eval());  // compiles
    double input = 0;
    for (auto _ : state) {
        value = input;
        base = 3.0;
        level = 7.0;
        benchmark::DoNotOptimize(parser.Eval());
        input += 1;
    }
}
BENCHMARK(BM_MuparserRawFormula)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
