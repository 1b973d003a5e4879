#pragma once

#include <string>

#include "engine/Asset.h"
#include "economy/NumberFormat.h"
#include "ui/views/ValueTextView.h"

namespace smokestack {

class IValueValueTextView;
class ResourceTextView;

// Authored look and schedule of a text view: what goes around the value, the number format
// (for the views that format a number) and the refresh delays.
class ValueTextStyle : public Asset {
public:
    std::string prefix;
    std::string suffix;
    NumberFormat format = NumberFormat::Amount;
    float updateDelay = -1;
    float updateDelayNonFocus = -1;

    // The delays onto any value view.
    void applySchedule(ValueView& view) const;
    // Prefix, suffix and delays onto a text view.
    template <class T>
    void applyTo(ValueTextView<T>& view) const {
        applySchedule(view);
        view.prefix = prefix;
        view.suffix = suffix;
    }
    // The same, and the format.
    void applyTo(IValueValueTextView& view) const;
    void applyTo(ResourceTextView& view) const;
};

}  // namespace smokestack
