#pragma once

#include "core/MonoSingleton.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace smokestack {

// The button that opens the CEO list; its guidance finger is the tutorial's.
class CEOButton : public MonoSingleton<CEOButton> {
public:
    eng::Ref<eng::GameObject> finger;

    // Opens the list, unless the touch turned into a drag.
    void OpenFloorInfoPopup();

    // Its own button's click opens the list.
    void OnAwake() override;
    void OnDestroy() override;

private:
    eng::EventId clickHandler_ = 0;
};

}  // namespace smokestack
