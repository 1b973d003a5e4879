#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "input/InputSystemControls.h"

namespace smokestack {

// Makes a tap circle at every touch, as a child of this object (an overlay canvas element, whose
// space is the screen in pixels).
class TapCircleSpawner : public eng::Component {
public:
    eng::PrefabPtr tapCircle;  // the circle template (TapCircle::Template() when not set)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Makes one circle at the pointer.
    void mouseDown();

private:
    std::unique_ptr<InputSystemControls> controls_;
};

}  // namespace smokestack
