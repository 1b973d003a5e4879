#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace eng {
class Image;
}

namespace smokestack {

// A short-lived circle under the finger: grows from a tenth of its size to full size while it
// fades to 0.35 opacity, following the pointer, then goes away.
class TapCircle : public eng::Component {
public:
    static constexpr float START_SCALE = 0.1f;
    static constexpr float DURATION = 0.25f;
    static constexpr float END_ALPHA = 0.35f;

    eng::Ref<eng::Image> tapCircleImage;  // the image on this object when not set

    // Small from the first drawn frame on.
    void Awake() override;
    void Start() override;
    void Update() override;
    // Removes the circle.
    void Close();

    // A plain circle template (the game's tap circle picture, 96 units across).
    static eng::PrefabPtr Template();
};

}  // namespace smokestack
