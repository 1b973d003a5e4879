#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/views/ValueSubscriptions.h"
#include "values/IValue.h"

namespace smokestack {

// Shows the objects of a list according to a value: those up to the value, only the one at the
// value, or those below it (stars of a level, steps of a progress). Refreshes when the value
// announces a change, at start, and every frame with updateContinually.
class ValueObjectListView : public eng::Component {
public:
    enum class Mode {
        ActiveUntil = 0,    // target i shown while value >= i
        ActiveCurrent = 1,  // only while value == i
        ActivePast = 2,     // while value > i
    };

    IValuePtr value;
    std::vector<eng::Ref<eng::GameObject>> targets;
    bool updateContinually = false;
    bool onlyActiveCurrent = false;  // true: the mode becomes ActiveCurrent
    Mode mode = Mode::ActiveUntil;

    static bool ShouldBeActive(Mode mode, double v, int index);

    void Awake() override;
    void Start() override { UpdateValue(); }
    void Update() override;
    void OnDestroy() override;
    void UpdateValue();

private:
    ValueSubscriptions subscriptions_;
};

}  // namespace smokestack
