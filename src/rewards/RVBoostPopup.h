#pragma once

#include "core/MonoSingleton.h"
#include "engine/Object.h"

namespace smokestack {

class Popup;

// The popup that offers boosts for rewarded videos. Its offers are authored apply buttons whose
// effects are WatchRV rewards.
class RVBoostPopup : public MonoSingleton<RVBoostPopup> {
public:
    eng::Ref<Popup> popup;  // the popup on this object when not set

    bool isOpen() const;
    void Show();

    void OnAwake() override;
};

}  // namespace smokestack
