#pragma once

#include <string>
#include <vector>

#include "values/MappingFunction.h"

namespace smokestack {

namespace content {
class ContentContext;
}

// Content checks of formulas at the inputs they will see in play.
//
// A formula is refused when at one of those inputs it is not a number (0/0, the root or the
// logarithm of a negative number...) or infinite through a division by zero: in play such a
// price or value counts as 0 (a floor "for 0 Money"). Each parameter the function lists takes
// its number when the content alone fixes it (a constant, a variable of constants) and 1 when
// only play knows it (a factory's, a floor's numbers); a parameter nothing sets is 0, as in
// play. A number too large for a double is not refused here: such prices are never affordable.
// Ease and curve functions always give numbers and are not evaluated.
//
// `inputName` says what the inputs are in the fault ("level", "band", "input"); one fault is
// reported per function, at the first input that fails.
void checkFormulaAtInputs(content::ContentContext& context, const MappingFunction& function,
                          const std::string& path, const std::vector<double>& inputs,
                          const std::string& inputName);

// Every whole number from `first` to `last`, or about a thousand spread evenly over them (both
// ends included) when there are more.
std::vector<double> wholeNumbersToCheck(int first, int last);

}  // namespace smokestack
