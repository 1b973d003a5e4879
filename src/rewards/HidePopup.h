#pragma once

#include "effects/EmbeddedEffect.h"
#include "engine/Object.h"
#include "ui/Popup.h"

namespace smokestack {

// Hides a popup when it is there and open (the last step of a reward shown in a popup).
class HidePopup : public EmbeddedEffect {
public:
    explicit HidePopup(Popup* popup) : popup_(popup) {}
    void Apply() override {
        if (Popup* p = popup_.get(); p && p->isOpen()) p->Hide();
    }
    bool IsReady() override { return true; }

private:
    eng::Ref<Popup> popup_;
};

}  // namespace smokestack
