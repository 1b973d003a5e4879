#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/views/ValueSubscriptions.h"
#include "values/IValue.h"

namespace smokestack {

// A bar made of objects: of n objects, object i is shown while portion / total reaches
// (i + 1) / n (stars towards the next milestone). Refreshes when either value announces a
// change, at start, and every frame with updateContinually.
class GOActivationSlider : public eng::Component {
public:
    float fillRate = 0;
    IValuePtr portion;
    IValuePtr total;  // optional: 1
    bool updateContinually = false;
    std::vector<eng::Ref<eng::GameObject>> objects;

    void Awake() override;
    void Start() override { UpdateFillRate(); }
    void Update() override;
    void OnDestroy() override;
    void UpdateFillRate();

private:
    ValueSubscriptions subscriptions_;
};

}  // namespace smokestack
