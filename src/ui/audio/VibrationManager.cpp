/*
 * Filters haptic requests through the rule table: Play looks up the rules of the requested kind
 * and of the last one played, then drops the request or plays it and starts a new cool-down.
 */
#include "ui/audio/VibrationManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace smokestack {

const VibrationManager::KindRule* VibrationManager::ruleOf(eng::HapticKind kind) {
    for (const KindRule& rule : RULES)
        if (rule.kind == kind) return &rule;
    return nullptr;
}

void VibrationManager::Haptic(eng::HapticKind kind) {
    if (VibrationManager* manager = instance()) manager->Play(kind);
}

void VibrationManager::Play(eng::HapticKind kind) {
    const KindRule* rule = ruleOf(kind);
    if (!rule) {
        eng::log::debugf("Haptic {0} is not played here", eng::hapticKindName(kind));
        return;
    }
    const double now = eng::time().realtimeSinceStartup();
    const KindRule* last = ruleOf(lastHaptic);
    // Equal priority is dropped too. After a Medium at 1.00 s, another at 1.03 s is dropped, while
    // a Heavy plays and moves the end to 1.08 s.
    if (now < nextHapticTime && last && last->priority >= rule->priority) return;
    eng::engine().haptics().play(kind);
    nextHapticTime = now + rule->coolDown;
    lastHaptic = kind;
}

}  // namespace smokestack
