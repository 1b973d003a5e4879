#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "values/IValue.h"

namespace eng {
class Image;
}

namespace smokestack {

// A bar beside a countdown that fills as the wait runs out: the elapsed share of the whole
// wait. The whole wait comes from `total` when it knows it, else it is the longest remaining
// time seen since the wait began.
class CountdownBar : public eng::Component {
public:
    IValuePtr remaining;        // seconds left
    IValuePtr total;            // optional: the whole wait in seconds (0: unknown)
    eng::Ref<eng::Image> fill;  // a filled image; the one on this object when not set

    // The share of the wait that is over, 0 to 1.
    float Progress() const { return progress_; }

    void Awake() override;
    void Update() override;

private:
    double longestSeen_ = 0;
    float progress_ = 0;
};

}  // namespace smokestack
