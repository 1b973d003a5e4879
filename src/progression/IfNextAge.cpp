/*
 * Forwards effect calls to the held effect while AgesManager reports a next age, and otherwise
 * gives the neutral answers of an effect with nothing to do. Each method asks active() again, so
 * the behaviour follows the current age without stored state. An EffectNesting guard comes before
 * each forwarded call, so holders nested too deeply stop there.
 */
#include "progression/IfNextAge.h"

#include "effects/Composite.h"
#include "progression/AgesManager.h"

namespace smokestack {

IEffect* IfNextAge::active() const {
    // A missing manager or an empty effect also gives null, and callers treat both like the last
    // age.
    AgesManager* ages = AgesManager::instance();
    return ages && ages->HasNextAge() ? effect.get() : nullptr;
}

void IfNextAge::Apply() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return;
    if (IEffect* e = active()) e->Apply();
}

bool IfNextAge::IsReady() {
    EffectNesting nesting;
    // Too deep a nesting answers not ready, whereas having no active effect answers ready.
    if (nesting.tooDeep(*this, nestingReported_)) return false;
    IEffect* e = active();
    return !e || e->IsReady();
}

bool IfNextAge::IsUsed() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return false;
    IEffect* e = active();
    return e && e->IsUsed();
}

std::string IfNextAge::Condition() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return {};
    IEffect* e = active();
    return e ? e->Condition() : std::string();
}

std::string IfNextAge::Description() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return {};
    IEffect* e = active();
    return e ? e->Description() : std::string();
}

IEffect* IfNextAge::FindSubEffect(SubEffectMatch match) {
    // Tested before the nesting guard, so the holder itself can be found even where the search
    // goes no deeper.
    if (match(*this)) return this;
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return nullptr;
    IEffect* e = active();
    return e ? e->FindSubEffect(match) : nullptr;
}

void IfNextAge::FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) {
    if (match(*this)) out.push_back(this);
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return;
    if (IEffect* e = active()) e->FindSubEffects(match, out);
}

}  // namespace smokestack
