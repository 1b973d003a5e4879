#pragma once

#include <cstdint>
#include <string>

#include "economy/NumberFormat.h"
#include "economy/NumberFormatter.h"
#include "ui/views/ValueSubscriptions.h"
#include "ui/views/ValueTextView.h"
#include "values/IValue.h"

namespace smokestack {

// A value written in a number format (the empty text without a value). Besides its schedule it
// refreshes whenever the value announces a change.
class IValueValueTextView : public ValueTextView<std::string> {
public:
    IValuePtr value;
    NumberFormat format = NumberFormat::Amount;
    bool isQuitting = false;

    std::string GetValue() override;

    // Subscribes to the value's changes.
    void Start() override;
    void OnApplicationQuit() override { isQuitting = true; }
    // Unsubscribes, unless the app is quitting.
    void OnDestroy() override;

private:
    ValueSubscriptions subscriptions_;
    // The text last written, and what it was written from: a view refreshed every frame mostly
    // shows the same number again.
    struct Written {
        std::uint64_t bits = 0;
        NumberFormat format = NumberFormat::Amount;
        NumberNotation notation = NumberNotation::Suffixes;
        std::string text;
        bool valid = false;
    };
    Written written_;
};

}  // namespace smokestack
