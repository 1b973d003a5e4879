#pragma once

#include "core/MonoSingleton.h"
#include "engine/Object.h"

namespace smokestack {

class Floor;
class Popup;

// The floor's info button: a tap shows the floor info popup for the floor holding the button.
class FloorInfoButton : public eng::Component {
public:
    void OpenFloorInfoPopup();

    void Awake() override;
};

// The popup about one floor; its views read the floor through InfoPopupFloorAccessor.
class FloorInfoPopup : public MonoSingleton<FloorInfoPopup> {
public:
    eng::Ref<Popup> popup;  // the Popup on this object when not set

    Floor* floor() const { return floor_.get(); }
    void setFloor(Floor* f);
    void Show(Floor& floor);

    void OnAwake() override;
    // The floor the popup shows reaches the world's accessors.
    static void InstallHooks();

private:
    eng::Ref<Floor> floor_;
};

}  // namespace smokestack
