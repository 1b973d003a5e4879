#pragma once

#include "engine/Component.h"

namespace smokestack {

class Factory;

// Scrolls the camera up to the top of the factory shown whenever that factory gains a floor,
// so the new floor and the buy-floor control above it stay in view. Sits on the camera, beside
// the dragger.
class CameraFollowNewFloor : public eng::Component {
public:
    float speed = 12;  // camera units per second

    void Update() override;

private:
    const Factory* factory_ = nullptr;
    int floors_ = 0;
};

}  // namespace smokestack
