#pragma once

#include "engine/Component.h"

namespace smokestack {

class Lot;

// The build sign of an empty bought lot: a tap opens the factory choice, and the kind chosen is
// built on the lot that holds the sign. The sign's object needs a Button3D (and its Collider).
class BuildButton : public eng::Component {
public:
    void OpenFactoriesPopup();
    void ChooseFactory(int index);

    void Awake() override;

private:
    Lot* lot() const;
};

}  // namespace smokestack
