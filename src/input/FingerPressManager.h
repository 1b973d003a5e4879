#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace smokestack {

// A hand cursor: the "up" hand while the pointer's button is free, the "down" hand while it is
// held, and the hand follows the pointer while held.
class FingerPressManager : public eng::Component {
public:
    static constexpr const char* DEFAULT_GAMER_TAG = "Player";

    eng::Ref<eng::GameObject> finger;
    eng::Ref<eng::GameObject> fingerUp;
    eng::Ref<eng::GameObject> fingerDown;

    // The player's nickname, kept under "GamerTag" ("Player" until one is set).
    static std::string playerGamerTag();
    static void setPlayerGamerTag(const std::string& tag);

    void Update() override;
};

}  // namespace smokestack
