/*
 * Runs a list of effects as one by passing each call on to the members. Every Composite method
 * opens with a local EffectNesting, whose destructor lowers the depth again on each return path,
 * and backs out when the depth is too great. The counter is one plain static shared by all
 * holders, so it relies on calls staying on one thread.
 */
#include "effects/Composite.h"

#include "engine/Log.h"

namespace smokestack {

bool EffectNesting::tooDeep(IEffect& holder, bool& reported) const {
    // The constructor has already counted this call: the 64th nested one still runs and the 65th
    // is refused.
    if (depth_ <= MAX_DEPTH) return false;
    if (!reported) {
        reported = true;
        // The qualified call takes the base class text; the holder's own ToString could lead back
        // into this check.
        eng::log::errorf(
            "{0} nested deeper than {1} effects: an effect contains itself; the inner call is "
            "skipped",
            holder.IEffect::ToString(), MAX_DEPTH);
    }
    return true;
}

// Readiness is not checked here, so members are applied even when one of them is not ready.
void Composite::Apply() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return;
    for (auto& member : subActions)
        if (member) member->Apply();
}

bool Composite::IsReady() {
    EffectNesting nesting;
    // This false passes up through the enclosing composites, so one that contains itself is never
    // ready.
    if (nesting.tooDeep(*this, nestingReported_)) return false;
    for (auto& member : subActions)
        if (member && !member->IsReady()) return false;
    return true;
}

bool Composite::IsUsed() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return false;
    for (auto& member : subActions)
        if (member && member->IsUsed()) return true;
    return false;
}

std::string Composite::Condition() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return {};
    std::string out;
    for (auto& member : subActions) {
        if (!member) continue;
        std::string condition = member->Condition();
        if (condition.empty()) continue;
        // Members giving "5", an empty text and "1.5K" yield " 5 1.5K", leading space included.
        out.push_back(' ');
        out += condition;
    }
    return out;
}

std::string Composite::Description() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return {};
    std::string out;
    for (auto& member : subActions) {
        if (!member) continue;
        std::string description = member->Description();
        if (description.empty()) continue;
        out += description;
        out.push_back('\n');
    }
    return out;
}

IEffect* Composite::FindSubEffect(SubEffectMatch match) {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return nullptr;
    for (auto& member : subActions)
        if (IEffect* found = member ? member->FindSubEffect(match) : nullptr) return found;
    return nullptr;
}

void Composite::FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return;
    for (auto& member : subActions)
        if (member) member->FindSubEffects(match, out);
}

std::string Composite::ToString() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return "Composite: ...";
    std::string out = "Composite: ";
    for (std::size_t i = 0; i < subActions.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += subActions[i] ? subActions[i]->ToString() : "null";
    }
    return out;
}

}  // namespace smokestack
