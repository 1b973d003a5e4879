#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace smokestack {

class CameraDragger;

// Lets the dragger's top limit follow the current factory: its roof plus `offset`, or
// `noFactoryOffset` above the bottom limit on a lot without a factory (and at the time
// machine). Sits on the dragger's object and runs just before it.
class CameraDraggerFactoryAdapter : public eng::Component {
public:
    float offset = 0;
    float noFactoryOffset = 5;
    eng::Ref<CameraDragger> cameraDragger;  // the one on this object when not set

    // Sets the dragger's top limit for the lot the selector shows now.
    void Refresh();

    int executionOrder() const override { return -1; }
    void Update() override { Refresh(); }
};

}  // namespace smokestack
