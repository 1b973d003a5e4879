#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Asset.h"

namespace smokestack {

// How often and how long the automatic player plays, as data: a session of `playSeconds` of
// real time begins every `everySeconds`; between sessions the game is in the background. With
// no play time, or a session as long as the period, the player never leaves.
class SessionPattern : public Asset {
public:
    std::string label;  // the --sessions name ("casual")
    double playSeconds = 0;
    double everySeconds = 0;
    // The real days within which this kind of player should complete the first age, if any.
    std::optional<std::pair<double, double>> firstAgeDays;

    bool continuous() const { return playSeconds <= 0 || everySeconds <= playSeconds; }
};

}  // namespace smokestack
