#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Event.h"
#include "persistence/PrefKey.h"
#include "values/IValue.h"

namespace smokestack {

// A persisted, countable quantity of the economy (money, diamonds, derived counters). The value
// and the lifetime earned total live in the preferences store; the display value lives in memory
// only and may lag behind the value for a short while, so a reward can be seen flying into its
// counter before the counter moves.
class Resource : public Asset, public ISaveable, public IResettable {
public:
    // Longest time the display value may differ from the value, in game seconds.
    static constexpr float DISPLAY_MAX_DELAY = 2.0f;
    static constexpr std::string_view KEY_VALUE_PREFIX = "ResourceValue";
    static constexpr std::string_view KEY_EARNED_PREFIX = "ResourceEarned";

    double initialValue = 0;      // value while nothing is stored; restored by Reset
    std::string key;              // stem of the stored entries (the asset name unless authored)
    Handlers OnValueChanged;      // the value or the display value changed
    eng::Event<double> OnEarned;  // raised by Increment with the amount added
    // Game time at which the display value was last read equal to the value.
    float timeLastSameDisplayValue = std::numeric_limits<float>::lowest();
    double heldValue = 0;   // captured by HoldValue
    double heldEarned = 0;  // captured by HoldValue

    Resource() = default;
    ~Resource() override = default;

    const std::string& ValueKey() const { return entries().value.text(); }
    const std::string& EarnedKey() const { return entries().earned.text(); }

    // The stored value (initialValue when absent). Setting it stores it and raises
    // OnValueChanged.
    double value() const;
    void setValue(double v);
    // The stored lifetime earned total (0 when absent). Setting it raises nothing.
    double earned() const;
    void setEarned(double v);
    // What the counter shows: snaps to the value on the first read more than DISPLAY_MAX_DELAY
    // after the last read that saw both equal. Setting it raises OnValueChanged.
    double displayValue();
    void setDisplayValue(double v);

    // Adds to the value and the earned total; with instantDisplay the counter moves at once.
    void Increment(double amount, bool instantDisplay);
    void Increment(bool instantDisplay) { Increment(1, instantDisplay); }
    // Keeps Increment(500) from silently meaning Increment(true).
    template <class T>
    void Increment(T) = delete;
    // Moves the display one rounded-up step towards the value as flying bit `index` of `total`
    // lands; the last bit closes the gap.
    void DisplayCatchUp(int index, int total);
    // True when the value covers minValue, or always with the infinite-money test switch.
    bool HasEnough(double minValue) const;

    void HoldValue() override;
    void SaveHeldValue() override;
    // Back to initialValue with nothing earned; the display value and a consumed total stay.
    void Reset() override;
    // Hook for kinds that keep more state.
    virtual void OnReset() {}

    std::string* PreferencesKeyField() override { return &key; }

protected:
    // The infinite-money test switch of the game manager (off without one).
    static bool InfiniteMoney();

    double _displayValue = 0;  // never stored

private:
    struct Entries {
        std::string stem;  // the `key` these were built from
        PrefKey value;
        PrefKey earned;
    };
    Entries& entries() const;
    // The display read against the stored value v; `snapped` tells whether it jumped to v.
    double readDisplay(double v, bool& snapped);

    mutable Entries entries_;
    mutable bool entriesBuilt_ = false;
};

}  // namespace smokestack
