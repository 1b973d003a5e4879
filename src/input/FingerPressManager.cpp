/*
 * Switches the two hand objects by whether the pointer is held and moves the hand along while it
 * is; apart from that, it keeps the player's tag in the preferences.
 */
#include "input/FingerPressManager.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"

namespace smokestack {

std::string FingerPressManager::playerGamerTag() {
    return eng::prefs().getString(keys::kGamerTag, DEFAULT_GAMER_TAG);
}

void FingerPressManager::setPlayerGamerTag(const std::string& tag) {
    eng::prefs().setString(keys::kGamerTag, tag);
}

void FingerPressManager::Update() {
    const eng::Input& input = eng::engine().input();
    bool held = input.held();
    if (eng::GameObject* up = fingerUp.get()) up->setActive(!held);
    if (eng::GameObject* down = fingerDown.get()) down->setActive(held);
    if (eng::GameObject* hand = finger.get(); hand && held) {
        eng::Vec2 p = input.position();
        eng::Vec3 at = hand->transform().position();
        // The pointer's x and y are used unconverted, and z is carried over so the hand keeps its
        // depth.
        hand->transform().setPosition({p.x, p.y, at.z});
    }
}

}  // namespace smokestack
