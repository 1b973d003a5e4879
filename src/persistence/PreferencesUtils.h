#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace smokestack {

class PrefKey;

// Doubles in the preferences store are texts with at most 15 significant digits: plain digits
// while the decimal exponent is between -5 and 14, otherwise mantissa "E" sign and at least two
// exponent digits (1E+15, 2E-06). The decimal separator is always a point, whatever the
// machine's language, so a store written under one language reads back under another.
class PreferencesUtils {
public:
    static double GetDouble(std::string_view key, double defaultValue);
    static void SetDouble(std::string_view key, double value);
    // The same through a key that keeps its store slot (values read every frame).
    static double GetDouble(const PrefKey& key, double defaultValue);
    static void SetDouble(const PrefKey& key, double value);

    // The text form of a double, and its parse (nullopt when the text is not a number).
    static std::string Format(double value);
    static std::optional<double> Parse(std::string_view text);
};

}  // namespace smokestack
