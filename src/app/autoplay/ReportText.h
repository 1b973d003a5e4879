#pragma once

#include <filesystem>
#include <string>

namespace smokestack {
struct PacingEvent;
}

namespace smokestack::report {

// A number with a fixed count of decimals ("3.14").
std::string fixed(double value, int decimals);
// The text with &, <, > and " escaped for an SVG or XML file.
std::string xmlEscape(const std::string& text);
// "1:30" for 90 minutes.
std::string clockText(double minutes);
// Whether an event is a line of the milestone tables: the first mission claim, interstitial
// and rewarded video only (the others are counted), and no age start.
bool inTable(const PacingEvent& e);
// Writes the whole text to the file (its folder made when missing); false, with `error` filled,
// when it cannot.
bool writeFile(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace smokestack::report
