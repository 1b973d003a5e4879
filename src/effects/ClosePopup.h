#pragma once

#include <memory>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Popup;

// Hides a popup when it is there and open; otherwise does nothing.
class ClosePopup : public EmbeddedEffect {
public:
    ClosePopup() = default;
    explicit ClosePopup(std::shared_ptr<IAccessor<Popup*>> popup) : popup(std::move(popup)) {}

    std::shared_ptr<IAccessor<Popup*>> popup;

    void Apply() override;
    bool IsReady() override { return true; }
};

}  // namespace smokestack
