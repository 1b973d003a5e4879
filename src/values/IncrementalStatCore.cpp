#include "values/IncrementalStatCore.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"
#include "persistence/StoredRange.h"
#include "values/Rounding.h"

namespace smokestack {

int WholeNumber(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, lowest, highest)));
}

IncrementalStatCore::IncrementalStatCore(const IncrementalStatCore& other)
    : maxLevel(other.maxLevel),
      costRounder(other.costRounder),
      costFunction(other.costFunction),
      mainValueFunction(other.mainValueFunction),
      secondaryValues(other.secondaryValues) {}

const std::string& IncrementalStatCore::levelKey(const std::string& preferencesKey) const {
    if (levelKeyStem_ != preferencesKey || levelKey_.text().empty()) {
        levelKeyStem_ = preferencesKey;
        levelKey_.set(keys::withSuffix(preferencesKey, keys::kLevelSuffix));
    }
    return levelKey_.text();
}

int IncrementalStatCore::storedLevel(const std::string& preferencesKey, int initialLevel) const {
    levelKey(preferencesKey);
    const eng::PrefsStore& prefs = eng::prefs();
    const eng::PrefsStore::Slot* slot = levelKey_.slot();
    const int level = prefs.getInt(slot, initialLevel);
    if (!prefs.hasKey(slot)) return level;
    // A stored level lies between 0 and the highest level (never below the initial level, which
    // holds even while the highest one cannot be worked out yet). A highest level that reads this
    // stat's level would ask again: the inner read takes the level as stored.
    int highest = std::numeric_limits<int>::max();
    if (maxLevel && !readingMaxLevel_) {
        readingMaxLevel_ = true;
        const double top = maxLevel->Value();
        readingMaxLevel_ = false;
        if (!std::isnan(top)) highest = std::max(WholeNumber(top), std::max(initialLevel, 0));
    }
    return clampStored(levelKey_.text(), level, 0, highest);
}

void IncrementalStatCore::storeLevel(const std::string& preferencesKey, int level,
                                     Handlers& changed) {
    levelKey(preferencesKey);
    eng::prefs().setInt(levelKey_.slot(), level);
    OnLevelUpdated.raise(level);
    changed.raise();
}

void IncrementalStatCore::deleteLevel(const std::string& preferencesKey) {
    levelKey(preferencesKey);
    eng::prefs().deleteKey(levelKey_.slot());
}

namespace {

// Whether the shared generator has moved since `before` (a read of numbers drew from it).
bool drewRandom(const eng::Random::State& before) {
    if (!eng::Engine::hasCurrent()) return false;
    const eng::Random::State now = eng::random().state();
    return now.x != before.x || now.y != before.y || now.z != before.z || now.w != before.w;
}

eng::Random::State randomState() {
    return eng::Engine::hasCurrent() ? eng::random().state() : eng::Random::State{};
}

}  // namespace

double IncrementalStatCore::costAtLevel(int level, bool readAgain) const {
    double raw = level;
    if (costFunction)
        raw = readAgain ? costFunction->Evaluate(level) : costFunction->EvaluateAgain(level);
    const double step = costRounder >= 1 ? costRounder : 1;
    return RoundHalfToEven(raw / step) * step;
}

// Nothing changes while a run of levels is priced: the price's parameters are read for its
// first level only, unless reading them drew random numbers (then, as before, at every level).
double IncrementalStatCore::costForLevels(int levelStart, int count) const {
    if (count <= 0) return 0;
    const eng::Random::State before = randomState();
    double total = costAtLevel(levelStart, true);
    const bool readAgain = drewRandom(before);
    // The same run with the same parameter numbers (so the same first price) costs the same.
    const MappingFunction* f = costFunction.get();
    const bool memo = !readAgain && (!f || f->type == MappingFunction::Type::Function);
    const std::uint64_t generation = f ? f->ResultsGeneration() : 0;
    if (memo && lastRun_.valid && lastRun_.function == f && lastRun_.generation == generation &&
        lastRun_.levelStart == levelStart && lastRun_.count == count &&
        lastRun_.rounder == costRounder && lastRun_.first == total)
        return lastRun_.total;
    const double first = total;
    for (int k = 1; k < count; ++k)
        total += costAtLevel(levelStart + k, readAgain);
    if (memo) lastRun_ = {f, generation, levelStart, count, costRounder, first, total, true};
    return total;
}

double IncrementalStatCore::mainValueAtLevel(int level) const {
    return mainValueFunction ? mainValueFunction->Evaluate(level) : level;
}

// As costForLevels, the price's parameters and the highest level are read at the first level.
int IncrementalStatCore::maxAffordableLevels(int level, double currencyAmount) const {
    double budget = currencyAmount;
    const eng::Random::State before = randomState();
    bool readAgain = true;
    double highest = 0;
    int n = 0;
    while (true) {
        budget -= costAtLevel(level + n, readAgain);
        // Written as "not at least 0" so that a budget or price that is not a number buys
        // nothing.
        if (!(budget >= 0)) return n;
        if (maxLevel) {
            if (readAgain) highest = maxLevel->Value();
            if (highest <= level + n) return n;
        }
        if (n == 0) readAgain = drewRandom(before);
        ++n;
        if (n >= SAFETY_MAX_LEVELS) return SAFETY_MAX_LEVELS;
    }
}

bool IncrementalStatCore::hasReachedMaxLevel(int level) const {
    return maxLevel && maxLevel->Value() <= level;
}

const IncrementalStatCore::SecondaryValue* IncrementalStatCore::findSecondary(
    int valueIndex, const IValue& owner) const {
    if (valueIndex >= 0 && valueIndex < static_cast<int>(secondaryValues.size()))
        return &secondaryValues[valueIndex];
    reportMissing(owner, "at index", std::to_string(valueIndex));
    return nullptr;
}

const IncrementalStatCore::SecondaryValue* IncrementalStatCore::findSecondary(
    const std::string& valueName, const IValue& owner) const {
    for (const auto& secondary : secondaryValues)
        if (secondary.name == valueName) return &secondary;
    reportMissing(owner, "named", "\"" + valueName + "\"");
    return nullptr;
}

void IncrementalStatCore::reportMissing(const IValue& owner, const std::string& what,
                                        const std::string& id) const {
    if (!reportedMissing_.insert(what + " " + id).second) return;
    eng::log::errorf("The stat {0} has no secondary value {1} {2}; it counts as 0",
                     owner.ToString(), what, id);
}

}  // namespace smokestack
