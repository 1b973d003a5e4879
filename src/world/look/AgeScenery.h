#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace smokestack {

// The town behind the lots follows the age: when the age changes, the skyline of the new age
// shows at once.
class AgeScenery : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> skyline;

    void Start() override;
    void Update() override;

private:
    std::string shownAge_;
};

}  // namespace smokestack
