#pragma once

#include <memory>

#include "ui/views/ValueSubscriptions.h"
#include "ui/views/ValueView.h"
#include "values/IValue.h"

namespace smokestack {

// Turns its object about z by where a value stands between a minimum and a maximum (a gauge's
// needle), keeping the x and y turn. It also refreshes when any of its values changes.
class ValueBasedRotation : public ValueView {
public:
    IValuePtr value;
    IValuePtr minValue;     // default 0
    IValuePtr maxValue;     // default 1
    IValuePtr minRotation;  // degrees, default 0
    IValuePtr maxRotation;  // degrees, default 180
    bool isQuitting = false;
    bool hasSubscribed = false;

    ValueBasedRotation();

    void Start() override;
    void OnApplicationQuit() override { isQuitting = true; }
    void OnDestroy() override;
    void UpdateValue() override;

private:
    ValueSubscriptions subscriptions_;
};

}  // namespace smokestack
