/*
 * Works out a number from content fields alone, without calling Value(). numberOf sorts values by
 * kind and ofCore multiplies a variable's base value by its factors, asking numberOf about each
 * one a level deeper. The first factor without a fixed number makes the whole result empty.
 */
#include "values/ContentNumber.h"

#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/Variable.h"

namespace smokestack {

namespace {

constexpr int kMaxDepth = 16;  // also what keeps a reference cycle from being followed forever

std::optional<double> ofCore(const VariableCore& core, int depth);

std::optional<double> numberOf(const IValue* value, int depth) {
    // The value asked about is at depth 0. One at depth 16 is still read, and at 17 the number
    // counts as unknown.
    if (!value || depth > kMaxDepth) return std::nullopt;
    if (auto* constant = dynamic_cast<const AbsoluteValue*>(value)) return constant->value;
    // A stat's number depends on its level.
    if (dynamic_cast<const IncrementalStat*>(value) ||
        dynamic_cast<const IncrementalStatEmbedded*>(value))
        return std::nullopt;
    if (auto* variable = dynamic_cast<const Variable*>(value)) return ofCore(variable->core, depth);
    if (auto* embedded = dynamic_cast<const VariableEmbedded*>(value))
        return ofCore(embedded->core, depth);
    return std::nullopt;
}

std::optional<double> ofCore(const VariableCore& core, int depth) {
    // A base of 10 with factors 2 and 3 gives 60; without factors the base itself is the result.
    double product = core.baseValue;
    for (const IValuePtr& factor : core.baseMultipliers) {
        if (!factor) continue;  // an empty entry counts as 1
        std::optional<double> n = numberOf(factor.get(), depth + 1);
        if (!n) return std::nullopt;
        product *= *n;
    }
    return product;
}

}  // namespace

std::optional<double> contentNumber(const IValuePtr& value) {
    return numberOf(value.get(), 0);
}

}  // namespace smokestack
