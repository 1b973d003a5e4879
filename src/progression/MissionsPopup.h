#pragma once

#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace eng {
class Button;
}

namespace smokestack {

class IEffect;
class MissionButton;
class Popup;

// The missions screen: one card per slot, rebuilt each time it opens, and a button that skips
// every mission at once (no reward), behind an optional authored gate.
class MissionsPopup : public MonoSingleton<MissionsPopup> {
public:
    static constexpr float SKIP_INTERVAL = 0.1f;  // game seconds between two slots of a skip

    eng::Ref<eng::GameObject> missionsContainer;  // parent of the cards
    eng::PrefabPtr buttonTemplate;                // a card (with a MissionButton)
    eng::Ref<eng::Button> skipAllMissionsBtn;
    // The gate of the skip: the skip needs it ready and applies it first (a cooldown, a price).
    // Absent: skipping is always open.
    std::shared_ptr<IEffect> skipAllGate;
    std::vector<eng::Ref<MissionButton>> buttons;  // the cards, in slot order
    eng::Ref<Popup> popup;                         // its own when not set

    // Builds a card per slot and opens.
    void Show();
    // Applies the gate, then replaces the missions one after another, SKIP_INTERVAL apart.
    void SkipAllMissions();
    bool CanSkip() const;
    bool skipping() const { return skipping_; }

    void OnAwake() override;
    void Update() override;

private:
    eng::Routine SkipAll();
    bool skipping_ = false;
};

}  // namespace smokestack
