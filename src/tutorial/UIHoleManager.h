#pragma once

#include <optional>

#include "core/MonoSingleton.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class RectTransform;
}

namespace smokestack {

// Moves the spotlight's hole over a target and keeps it there while the target moves or
// resizes. A target is a screen element or a world object (its pictures' screen bounds).
class UIHoleManager : public MonoSingleton<UIHoleManager> {
public:
    eng::Ref<eng::RectTransform> hole;
    eng::Ref<eng::GameObject> currentTarget;
    float currentMargin = 0;

    void Hilight(eng::GameObject* target, float margin);
    // Forgets the target and hides the hole.
    void Unactivate();

    // The target's rectangle on the screen, in pixels (none when it has nothing to measure).
    static std::optional<eng::Rect> ScreenRectOf(const eng::GameObject& target);

    void Start() override;
    void Update() override;

private:
    void Follow();
};

// Highlights its target when the scene starts (to look at the spotlight).
class UIHoleManagerTester : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;
    float margin = 0;

    void Start() override;
};

}  // namespace smokestack
