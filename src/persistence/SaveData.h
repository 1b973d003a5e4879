#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace smokestack {

// Settings and counters kept in "Save.Data". Member names are the JSON member names.
struct SaveData {
    int launchCount = 0;
    int starsLifetime = 0;
    int currency = 0;  // integer wallet of the bank
    int currencyPremium = 0;
    int level = 1;  // progress level reported to analytics and used by the interstitial rule
    int rewardedVideoCount = 0;
    int interCount = 0;
    int interFailedCount = 0;
    int interFailedDisplayCount = 0;
    bool reviewDidAsk = false;
    bool rumbleEnabled = true;
    bool soundEnabled = true;
    bool musicEnabled = true;

    bool operator==(const SaveData&) const = default;
};

// Remote-configuration record kept in "AB.Data": ad pacing, the factory loop and crates.
struct ABData {
    int interMinLevelShow = 0;
    int interDelay = 5;
    bool interShouldShow = false;
    bool bannerShouldShow = false;
    int interFloorsMod = 1;
    int interPlace = 0;
    bool waterShouldShow = true;
    bool preventSwipeUp = false;
    double floorsToNextFactory = 10;
    int grindLoopStart = 10;
    int grindLoopSize = 10;
    float grindLoopIncrement = 0;
    double crateRateGems = 0;
    double crateRateCash = 2;
    double crateSpawnRate = 25;
    bool conveyorEnabled = false;  // the storages' auto-collect switch

    bool operator==(const ABData&) const = default;
};

// The game's state machine has no states yet: the value is always 0.
enum class GameState : int {};

// Per-run record, never saved.
struct SessionData {
    GameState currentGameState{};
    float lastLevelStartTimeStamp = 0;
};

// JSON form of the records: one member per field, in field order (compact and deterministic, so
// two equal records give the same text). A real-number field that is not finite is left out
// (JSON would hold it as null, unreadable next time), so it reads back as its default.
nlohmann::ordered_json toJson(const SaveData& data);
nlohmann::ordered_json toJson(const ABData& data);
std::string toJsonText(const SaveData& data);
std::string toJsonText(const ABData& data);

// Whether two records give the same JSON text (equal fields; real numbers equal bit for bit, or
// both not finite, which the text leaves out), without writing it.
bool sameJson(const SaveData& a, const SaveData& b);
bool sameJson(const ABData& a, const ABData& b);

// Reading: a new default record gets every known member present in `json`; unknown members are
// ignored. A number read into an integer field is truncated toward zero and clamped to the
// 32-bit range (7.9 -> 7, -2.5 -> -2). Whole-number members are accepted by real-number fields.
// A member of the wrong type (a text or flag where a number is expected, a number where a flag
// is expected, null), a number beyond a single-precision field's range, or a `json` that is not
// an object fails the whole read: false, `out` is untouched and *error names the member.
bool fromJson(const nlohmann::ordered_json& json, SaveData& out, std::string* error = nullptr);
bool fromJson(const nlohmann::ordered_json& json, ABData& out, std::string* error = nullptr);
// The same from a JSON text; a text that does not parse fails with the parser's message.
bool fromJsonText(const std::string& text, SaveData& out, std::string* error = nullptr);
bool fromJsonText(const std::string& text, ABData& out, std::string* error = nullptr);

}  // namespace smokestack
