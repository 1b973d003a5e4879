/*
 * Shows a card for each current mission and lets the player replace them all at once. Show
 * rebuilds the cards from the manager's list. The skip button leads through SkipAllMissions to a
 * routine that replaces one slot at a time, with a pause after each. skipping_ blocks a second run
 * until the routine ends, and Update mirrors CanSkip onto the button.
 */
#include "progression/MissionsPopup.h"

#include <algorithm>

#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "progression/MissionButton.h"
#include "progression/MissionsManager.h"
#include "ui/Popup.h"

namespace smokestack {

void MissionsPopup::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
    if (eng::Button* skip = skipAllMissionsBtn.get()) {
        auto life = lifeToken();
        skip->onClick.add([life, this] {
            // The token is captured by value and tested first, so a click that arrives after this
            // component is gone does not touch it.
            if (life->alive) SkipAllMissions();
        });
    }
}

void MissionsPopup::Show() {
    MissionsManager* manager = MissionsManager::instance();
    if (eng::GameObject* container = missionsContainer.get()) {
        // Walks a separate list, as destroying a child may alter the container's own.
        std::vector<eng::GameObject*> old = container->children();
        for (eng::GameObject* child : old)
            gameObject().scene().destroyImmediate(*child);
        buttons.clear();
        const int cards =
            manager ? std::min(manager->simultaneousMissions, manager->CurrentMissionsCount()) : 0;
        for (int i = 0; buttonTemplate && i < cards; ++i) {
            eng::GameObject& card = gameObject().scene().instantiate(*buttonTemplate, container);
            card.setName("Mission" + std::to_string(i));
            MissionButton* view = card.getComponent<MissionButton>();
            if (!view) continue;
            view->Init(i);
            buttons.emplace_back(view);
        }
    }
    if (Popup* p = popup.get()) p->Show();
}

bool MissionsPopup::CanSkip() const {
    if (skipping_ || !MissionsManager::instance()) return false;
    // Without a gate, skipping is open whenever a manager exists and no run is under way.
    return !skipAllGate || skipAllGate->IsReady();
}

void MissionsPopup::SkipAllMissions() {
    if (!CanSkip()) return;
    // Applied once for the whole run, not once per mission.
    if (skipAllGate) skipAllGate->Apply();
    skipping_ = true;
    startRoutine(SkipAll());
}

eng::Routine MissionsPopup::SkipAll() {
    MissionsManager* manager = MissionsManager::instance();
    const int slots = manager ? manager->simultaneousMissions : 0;
    for (int i = 0; i < slots; ++i) {
        // Fetched again after each wait, because the manager may be gone by then.
        manager = MissionsManager::instance();
        if (!manager || i >= manager->CurrentMissionsCount()) break;
        manager->SkipMission(i);
        if (i < static_cast<int>(buttons.size()))
            if (MissionButton* card = buttons[i].get()) card->NewMission();
        co_await eng::wait::seconds(SKIP_INTERVAL);
    }
    skipping_ = false;
}

void MissionsPopup::Update() {
    if (eng::Button* skip = skipAllMissionsBtn.get()) skip->interactable = CanSkip();
}

}  // namespace smokestack
