/*
 * Each call is forwarded to the inner effect if one is set, and otherwise gets a neutral answer,
 * so callers need no null check of their own.
 */
#include "effects/ScriptableEffect.h"

namespace smokestack {

void ScriptableEffect::Apply() {
    if (effect) effect->Apply();
}

bool ScriptableEffect::IsReady() {
    return effect ? effect->IsReady() : true;
}

bool ScriptableEffect::IsUsed() {
    return effect ? effect->IsUsed() : false;
}

// Hands back the inner effect's own routine, so awaiting the asset lasts as long as awaiting that
// effect.
eng::Routine ScriptableEffect::Apply_CR() {
    return effect ? effect->Apply_CR() : eng::Routine::completed();
}

std::string ScriptableEffect::Condition() {
    return effect ? effect->Condition() : std::string();
}

std::string ScriptableEffect::Description() {
    return effect ? effect->Description() : std::string();
}

// Only the inner effect is searched; the asset never offers itself as a match.
IEffect* ScriptableEffect::FindSubEffect(SubEffectMatch match) {
    return effect ? effect->FindSubEffect(match) : nullptr;
}

void ScriptableEffect::FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) {
    if (effect) effect->FindSubEffects(match, out);
}

}  // namespace smokestack
