#pragma once

#include <limits>

#include "core/MonoSingleton.h"
#include "engine/Haptics.h"

namespace smokestack {

// Plays vibration patterns with a priority and a cool-down per kind, so that rapid feedback
// does not blur: while a pattern's cool-down runs, only a kind of higher priority plays. It does
// not look at the player's settings; its callers do.
class VibrationManager : public MonoSingleton<VibrationManager> {
public:
    struct KindRule {
        eng::HapticKind kind;
        int priority;
        double coolDown;  // seconds of real time
    };
    // The kinds accepted, by rising priority.
    static constexpr KindRule RULES[] = {
        {eng::HapticKind::None, -1, 0},       {eng::HapticKind::Light, 0, 0.04},
        {eng::HapticKind::Medium, 1, 0.05},   {eng::HapticKind::Heavy, 2, 0.05},
        {eng::HapticKind::Selection, 3, 0.1}, {eng::HapticKind::Warning, 4, 0.1},
        {eng::HapticKind::Failure, 5, 0.15},  {eng::HapticKind::Success, 6, 0.15},
    };
    static const KindRule* ruleOf(eng::HapticKind kind);

    eng::HapticKind lastHaptic = eng::HapticKind::None;
    double nextHapticTime = std::numeric_limits<double>::lowest();

    // Plays `kind` through the scene's vibration manager (nothing without one).
    static void Haptic(eng::HapticKind kind);
    void Play(eng::HapticKind kind);
};

}  // namespace smokestack
