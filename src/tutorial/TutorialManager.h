#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialSettings.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

namespace smokestack {

class Factory;
class Floor;
class Lot;

// The guided first session: the introduction (two variants, by the A/B group) and the three
// guidance routines (the first mission, the first manager, the second factory). The routines
// re-check their conditions once a frame and move one guidance finger at a time; the flags
// themselves are mostly set by the systems the player uses (through the world's hooks, which
// the manager answers while it exists).
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    bool doingIntroTutorial = false;    // from the start of the introduction
    eng::RoutineHandle currentRoutine;  // the running second-factory guidance
    bool canLoadTutorial = false;       // the first age was found: the second-factory check runs
    eng::Ref<eng::GameObject> finger;   // the finger of the current step
    std::vector<eng::Ref<eng::Button>> lockedButtons;
    int spawnCount = 0;  // hand spawns counted while the manual-spawn step is pending
    std::shared_ptr<const TutorialSettings> settings;  // defaults when absent
    // The hint line shown with the finger (may be absent).
    eng::Ref<eng::Label> hintLabel;
    eng::Ref<eng::GameObject> hintPanel;
    // Shows the spotlight and the hand for a finger shown (its parent is the control it points
    // at); null: off. Empty: no spotlight.
    std::function<void(eng::GameObject* finger)> spotlight;

    double secondFatoryValue() const;

    // Called once per launch, once the remote values are in.
    void StartTutorial();
    eng::Routine Flow();
    eng::Routine Flow2();
    static eng::Routine MissionTutorial(int index);
    eng::Routine FirstCeo();
    eng::Routine SecondFactory();

    // The introduction is done (every step of the variant); used by tests and the autoplay.
    static bool IntroDone(bool newFeatures);
    // Writes every step of the introduction as done, without announcing them.
    static void MarkIntroDone();

    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const TutorialSettings& tuning() const;
    void SetLockedInteractable(bool interactable);
    // Shows or hides a finger; before first showing one, its last child's image is turned off.
    void ShowFinger(eng::GameObject* f, bool show, TutorialStep step);
    void ShowFinger(const eng::Ref<eng::GameObject>& f, bool show, TutorialStep step) {
        ShowFinger(f.get(), show, step);
    }
    void HideFinger();
    eng::Routine FirstFactoryStep();
    // `whileFilling`: a finger shown while the storage fills (may be null).
    eng::Routine CollectStep(eng::GameObject* whileFilling);
    eng::Routine UpgradeStep(bool waitForMoney);
    eng::Routine NewFloorStep();
    void FinishNewFloor();
    bool ShortcutTwoFloors();
    Floor* FloorWithoutWorker() const;
    void ClearHint(eng::GameObject* f);

    static inline const TutorialManager* hooksOwner_ = nullptr;  // whose hooks are installed
    std::set<const eng::GameObject*> prepared_;
    const eng::GameObject* hintOwner_ = nullptr;
};

}  // namespace smokestack
