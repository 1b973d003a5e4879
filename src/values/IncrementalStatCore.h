#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "persistence/PrefKey.h"
#include "values/IIncrementalStat.h"
#include "values/IValue.h"
#include "values/MappingFunction.h"

namespace smokestack {

// The whole part of a number as a level or a count: truncated towards zero, NaN is 0, and
// numbers beyond the integer range stop at its ends.
int WholeNumber(double value);

// What the asset and the embedded stat share: the curves, the persisted level and the
// arithmetic of prices, values, bands and budgets. The two forms differ only in where their
// initial level and their milestones come from, so the milestone operations take the form's
// list (whole numbers, or values read when needed).
class IncrementalStatCore {
public:
    // The most levels a budget count goes through.
    static constexpr int SAFETY_MAX_LEVELS = 100;

    // A further curve of the level, not scaled by the stat's multipliers.
    struct SecondaryValue {
        std::string name;
        bool useThresholdLevel = false;  // evaluate at the band number instead of the level
        std::shared_ptr<MappingFunction> valueFunction = std::make_shared<MappingFunction>();
    };

    IValuePtr maxLevel;  // absent: no highest level
    eng::Event<int> OnLevelUpdated;
    int costRounder = 1;  // prices are multiples of this step (below 1 counts as 1)
    std::shared_ptr<MappingFunction> costFunction = std::make_shared<MappingFunction>();
    std::shared_ptr<MappingFunction> mainValueFunction = std::make_shared<MappingFunction>();
    std::vector<SecondaryValue> secondaryValues;

protected:
    IncrementalStatCore() = default;
    // Copies the data; the level handlers and the reported faults stay with the original.
    IncrementalStatCore(const IncrementalStatCore& other);
    IncrementalStatCore& operator=(const IncrementalStatCore&) = delete;
    ~IncrementalStatCore() = default;

    const std::string& levelKey(const std::string& preferencesKey) const;
    int storedLevel(const std::string& preferencesKey, int initialLevel) const;
    // Stores the level, then raises OnLevelUpdated(level) and `changed`.
    void storeLevel(const std::string& preferencesKey, int level, Handlers& changed);
    void deleteLevel(const std::string& preferencesKey);

    // readAgain false: with the price's parameter numbers read for the level before.
    double costAtLevel(int level, bool readAgain = true) const;
    double costForLevels(int levelStart, int count) const;
    double mainValueAtLevel(int level) const;
    int maxAffordableLevels(int level, double currencyAmount) const;
    bool hasReachedMaxLevel(int level) const;

    // The secondary value at that position or of that name; null (with one logged error per
    // stat and name) when there is none.
    const SecondaryValue* findSecondary(int valueIndex, const IValue& owner) const;
    const SecondaryValue* findSecondary(const std::string& valueName, const IValue& owner) const;

    // A milestone as a number: the asset form holds whole numbers, the embedded form values.
    static double thresholdNumber(int threshold) { return threshold; }
    static double thresholdNumber(const IValuePtr& threshold) { return valueOr(threshold, 0); }

    // How many milestones are at or below the level (the band number).
    template <class Thresholds>
    static int bandAtLevel(const Thresholds& thresholds, int level) {
        int band = 0;
        for (const auto& t : thresholds)
            if (thresholdNumber(t) <= level) ++band;
        return band;
    }

    template <class Thresholds>
    double secondaryValueAtLevel(const SecondaryValue* secondary, int level,
                                 const Thresholds& thresholds) const {
        if (!secondary) return 0;
        if (secondary->useThresholdLevel) level = bandAtLevel(thresholds, level);
        return secondary->valueFunction ? secondary->valueFunction->Evaluate(level) : level;
    }

    // Progress between the last milestone reached (1 before the first) and the next one, in
    // single precision; 1 once every milestone is reached.
    template <class Thresholds>
    static float ratioToNextThreshold(const Thresholds& thresholds, int level) {
        const int band = bandAtLevel(thresholds, level);
        if (band >= static_cast<int>(thresholds.size())) return 1.0f;
        const float previous =
            band == 0 ? 1.0f : static_cast<float>(thresholdNumber(thresholds[band - 1]));
        const float next = static_cast<float>(thresholdNumber(thresholds[band]));
        if (previous == next) return 0.0f;
        const float ratio = (static_cast<float>(level) - previous) / (next - previous);
        return std::clamp(ratio, 0.0f, 1.0f);
    }

    // Levels left to the next milestone (whole), 1 once every milestone is reached.
    template <class Thresholds>
    static int levelsToNextThreshold(const Thresholds& thresholds, int level) {
        const int band = bandAtLevel(thresholds, level);
        if (band >= static_cast<int>(thresholds.size())) return 1;
        return WholeNumber(thresholdNumber(thresholds[band])) - level;
    }

private:
    void reportMissing(const IValue& owner, const std::string& what, const std::string& id) const;

    mutable std::string levelKeyStem_;  // the preferencesKey levelKey_ was built from
    mutable PrefKey levelKey_;
    mutable std::set<std::string> reportedMissing_;
    mutable bool readingMaxLevel_ = false;
    // The last run of levels priced, kept while the price's parameters stay the same: upgrade
    // buttons ask for the same run every frame, and a run to the next milestone is tens of
    // levels.
    struct PricedRun {
        const MappingFunction* function = nullptr;
        std::uint64_t generation = 0;
        int levelStart = 0;
        int count = 0;
        int rounder = 0;
        double first = 0;
        double total = 0;
        bool valid = false;
    };
    mutable PricedRun lastRun_;
};

// The stat operations of both forms, written once over the form's level and milestones. Form
// derives from a variable and from this class, and gives it: preferencesKey, thresholds,
// initialLevelNumber() and VariableValue() (the variable part of the value).
template <class Form>
class IncrementalStatOperations : public IncrementalStatCore, public virtual IIncrementalStat {
public:
    std::string LevelKey() const { return levelKey(key()); }
    // The band number of a level: how many milestones are at or below it.
    int GetThresholdAtLevel(int level) const { return bandAtLevel(form().thresholds, level); }

    const IncrementalStatCore* statCore() const override { return this; }
    int Level() const override { return storedLevel(key(), form().initialLevelNumber()); }
    void SetLevel(int level) override { storeLevel(key(), level, OnValueChanged()); }
    double GetCostAtLevel(int level) const override { return costAtLevel(level); }
    double GetCostForNextLevels(int count) const override { return costForLevels(Level(), count); }
    double GetCostForLevels(int levelStart, int count) const override {
        return costForLevels(levelStart, count);
    }
    double Cost() const override { return costAtLevel(Level()); }
    double GetValueAtLevel(int level) const override {
        return form().VariableValue() * mainValueAtLevel(level);
    }
    double GetSecondaryValueAtLevel(int valueIndex, int level) const override {
        return secondaryValueAtLevel(findSecondary(valueIndex, *this), level, form().thresholds);
    }
    double GetSecondaryValue(int valueIndex) const override {
        return GetSecondaryValueAtLevel(valueIndex, Level());
    }
    double GetSecondaryValueAtLevel(const std::string& valueName, int level) const override {
        return secondaryValueAtLevel(findSecondary(valueName, *this), level, form().thresholds);
    }
    double GetSecondaryValue(const std::string& valueName) const override {
        return GetSecondaryValueAtLevel(valueName, Level());
    }
    int ThresholdLevel() const override { return GetThresholdAtLevel(Level()); }
    int ThresholdsCount() const override { return static_cast<int>(form().thresholds.size()); }
    float RatioToNextThreshold() const override {
        return ratioToNextThreshold(form().thresholds, Level());
    }
    int LevelsToNextThreshold() const override {
        return levelsToNextThreshold(form().thresholds, Level());
    }
    int GetMaxAffordableLevels(double currencyAmount) const override {
        return maxAffordableLevels(Level(), currencyAmount);
    }
    bool HasReachedMaxLevel() const override { return hasReachedMaxLevel(Level()); }

protected:
    IncrementalStatOperations() = default;
    IncrementalStatOperations(const IncrementalStatOperations& other)
        : IIncrementalStat(), IncrementalStatCore(other) {}

    // Forgets the level; the form then does its variable's reset.
    void forgetLevel() { deleteLevel(key()); }

private:
    const Form& form() const { return static_cast<const Form&>(*this); }
    const std::string& key() const { return form().preferencesKey; }
};

}  // namespace smokestack
