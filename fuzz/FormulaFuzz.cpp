// A formula of the content: any text either parses or is refused with a reason; one that
// parses evaluates (to a number or NaN) with its parameters at any value.
#include <string>

#include "FuzzSupport.h"
#include "values/Formula.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    smokestack::Formula formula(fuzz_support::text(data, size));
    if (!formula.ok()) {
        fuzz_support::require(!formula.error().empty());
        return 0;
    }
    double value = 1;
    for (const std::string& name : formula.parameterNames())
        formula.SetParameter(name, value++);
    formula.EvaluateWithoutDrawing();
    return 0;
}
