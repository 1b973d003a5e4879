#pragma once

#include <string>
#include <string_view>

// Every fixed key the game writes to the preferences store, and the endings value kinds add to
// their preferences key. Value assets choose their own stems; avoid the fixed keys below.
namespace smokestack::keys {

// Endings added to a value's preferences key.
inline constexpr std::string_view kValueSuffix = "_Value";              // SettableValue, double
inline constexpr std::string_view kMultipliersSuffix = "_Multipliers";  // Variable, multiplier list
inline constexpr std::string_view kLevelSuffix = "_Level";              // IncrementalStat, integer
inline constexpr std::string_view kTemporaryValueSuffix =
    "_TemporaryValue";  // TemporaryValue, double
inline constexpr std::string_view kTemporaryValueDurationSuffix =
    "_TemporaryValueDuration";                                      // double
inline constexpr std::string_view kTimeValueSuffix = "_TimeValue";  // TimeValue, double
inline constexpr std::string_view kUnlockedSuffix = "_Unlocked";    // Lock effect, integer
inline constexpr std::string_view kActiveSuffix = "_Active";        // Earner, integer
inline constexpr std::string_view kAutoSuffix = "_Auto";            // Earner, integer

inline std::string withSuffix(std::string_view stem, std::string_view suffix) {
    std::string key(stem);
    key += suffix;
    return key;
}

// Main loop: time of the last completed frame (binary time text).
inline constexpr std::string_view kLastUpdate = "LastUpdate";
// Time scale: slow motion on or off (boolean).
inline constexpr std::string_view kSlowMotionEnabled = "SlowMotionEnabled";
// Remote configuration: new-features group (integers) and experiment group (text).
inline constexpr std::string_view kAbNewFeatures = "ab_newfeatures";
inline constexpr std::string_view kAbNewFeatures2 = "ab_newfeatures2";
inline constexpr std::string_view kAbExperimentGroup = "ab_experiment_group";
// First-launch tapping hint (integer).
inline constexpr std::string_view kShowFingerTap = "showFingerTap";
// Resources (doubles): "ResourceValue_" + key, "ResourceEarned_" + key, "ResourceConsumed_" + key.
inline constexpr std::string_view kResourceValuePrefix = "ResourceValue_";
inline constexpr std::string_view kResourceEarnedPrefix = "ResourceEarned_";
inline constexpr std::string_view kResourceConsumedPrefix = "ResourceConsumed_";
// Lots and factories: "LotFactoryIndex_" + lot (integer, -1 none), "CurrentCEO_" + lot (text),
// "MaxFloorCountForFactory_" + factory asset name (integer).
inline constexpr std::string_view kLotFactoryIndex = "LotFactoryIndex";
inline constexpr std::string_view kCurrentCEO = "CurrentCEO";
inline constexpr std::string_view kMaxFloorCountForFactoryPrefix = "MaxFloorCountForFactory_";
// Worker and video-floor records (JSON texts).
inline constexpr std::string_view kAgeWorkers = "AgeWorkers";
inline constexpr std::string_view kFactoriesRVData = "FactoriesRVData";
// Player nickname (text, default "Player").
inline constexpr std::string_view kGamerTag = "GamerTag";
// Missions (mission list), skill tree, upgrade mode, free gift, rewarded videos, haptics.
inline constexpr std::string_view kCurrentMissions = "CurrentMissions";
inline constexpr std::string_view kSkillTreeCurrentLevel = "SkillTreeCurrentLevel";
inline constexpr std::string_view kUpgradeModeIndex = "UpgradeModeIndex";
inline constexpr std::string_view kFreeGift = "FreeGift";
inline constexpr std::string_view kRVWatched = "RVWatched";
inline constexpr std::string_view kHaptic = "Haptic";
// The player's analytics switch (integer, 1 on, 0 off; on while absent).
inline constexpr std::string_view kAnalyticsEnabled = "AnalyticsEnabled";
// The player's notation of big amounts (integer: 0 suffixes, 1 scientific, 2 engineering).
inline constexpr std::string_view kNumberNotation = "NumberNotation";
// Tutorial steps: "Tutorial_" + step name (integer 1 when done).
inline constexpr std::string_view kTutorialPrefix = "Tutorial_";

// Per-lot keys: stem + "_" + lot index.
inline std::string perLot(std::string_view stem, int lot) {
    return std::string(stem) + "_" + std::to_string(lot);
}

}  // namespace smokestack::keys
