#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "values/IValue.h"

namespace eng {
class Animator;
}

namespace smokestack {

// Sets float parameters of the animator on its object from values when it starts. The button
// that opens the manager popup ("CEOPopupButton") carries its animator on its first child.
class AnimationConfiguration : public eng::Component {
public:
    struct FloatParameter {
        std::string name;
        IValuePtr value;
    };

    std::vector<FloatParameter> floatParameters;

    void Start() override;

private:
    eng::Animator* animatorToSet() const;
};

}  // namespace smokestack
