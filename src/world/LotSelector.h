#pragma once

#include <memory>

#include "core/MonoSingleton.h"
#include "engine/Object.h"

namespace eng {
class Button;
class Transform;
}  // namespace eng

namespace smokestack {

class Factory;
class IncrementalStat;
class Lot;

// Which lot the camera shows, and the moves between lots. Index -1 is the time-machine spot
// left of lot 0.
class LotSelector : public MonoSingleton<LotSelector> {
public:
    static constexpr float SECONDS_PER_LOT = 0.15f;  // camera travel for one lot spacing

    eng::Ref<eng::GameObject> leftBtn;
    eng::Ref<eng::GameObject> rightBtn;
    eng::Ref<eng::GameObject> fingerLeft;
    eng::Ref<eng::GameObject> fingerRight;
    // The time-machine object; absent: the one in the scene.
    eng::Ref<eng::GameObject> timeMachine;
    int currentLotIndex = 0;

    Lot* CurrentLot() const;
    // The transform of the current lot, or of the time machine at -1 (null when missing).
    eng::Transform* CurrentLocation() const;
    bool canGoLeft() const { return currentLotIndex >= 0; }
    bool canGoRight() const;
    // The current lot's factory when one is built there, else null.
    Factory* CurrentFactory() const;

    void GoToIndex(int index, bool animated);
    void SetCurrent(int index) { currentLotIndex = index; }
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void UpdateButtonsStates();
    void UnactivateButtons();
    void SetButtonInteractable(bool interactable);

    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::GameObject* timeMachineObject() const;
    int lotCount() const;
    void wireArrow(const eng::Ref<eng::GameObject>& arrow, bool left);

    eng::EventId statHandler_ = 0;
    std::weak_ptr<IncrementalStat> subscribedStat_;
};

}  // namespace smokestack
