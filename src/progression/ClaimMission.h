#pragma once

#include <string>

#include "effects/EmbeddedEffect.h"

namespace smokestack {

// Claims the mission in one slot: ready while that mission is complete. Free (no price), so the
// automatic player takes it before anything it has to pay for.
class ClaimMission : public EmbeddedEffect {
public:
    int index = 0;

    void Apply() override;
    bool IsReady() override;
    std::string ToString() override { return "ClaimMission " + std::to_string(index); }
};

}  // namespace smokestack
