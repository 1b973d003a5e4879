#pragma once

#include "values/IValue.h"

namespace smokestack {

// How many products of the current age the player has collected (the best floor count of each
// of the age's factories, summed). It never notifies: views re-read it.
class CurrentCollectionCount : public IValue {
public:
    double Value() const override;
    Handlers& OnValueChanged() override {
        scratch_.clear();
        return scratch_;
    }

private:
    Handlers scratch_;
};

}  // namespace smokestack
