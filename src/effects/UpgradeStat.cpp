/*
 * Prices and buys stat levels. LevelAmount turns the requested levels into what the stat can still
 * take; Price, Apply and the texts all build on that count, so the price shown and the price
 * charged follow the same limits. Nothing is cached: each call reads the stat, the currency and
 * the amount again.
 */
#include "effects/UpgradeStat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "economy/Consumable.h"
#include "economy/NumberFormatter.h"
#include "engine/Format.h"
#include "values/IIncrementalStat.h"
#include "values/IncrementalStatCore.h"
#include "values/IncrementalStatValues.h"

namespace smokestack {

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Levels left before the stat reaches its highest level, or kMaxInt when it has none.
int LevelsLeft(IIncrementalStat& stat, int level) {
    // With maxLevel 9.5 and level 7, the ceiling is 10 and 3 levels are left.
    const IncrementalStatCore* core = stat.statCore();
    if (!core || !core->maxLevel) return kMaxInt;
    // The highest level is reached at the first whole level at or above maxLevel.
    const double left = std::ceil(core->maxLevel->Value()) - level;
    // NaN fails every comparison, so without this test it would reach the integer cast below; it
    // counts as no limit.
    if (std::isnan(left)) return kMaxInt;
    if (left <= 0) return 0;
    // The bound is tested before the cast because converting a double outside the int range is
    // undefined.
    return left >= kMaxInt ? kMaxInt : static_cast<int>(left);
}

}  // namespace

int UpgradeStat::RequestedLevels(IIncrementalStat& target) const {
    // The hook may be unset; then amount, or else 1, decides even in upgrade mode.
    if (useUpgradeModeManager && IncrementalStatCost::upgradeLevels)
        return IncrementalStatCost::upgradeLevels(target, currency ? currency->value() : 0);
    if (amount) return WholeNumber(amount->Value());
    return 1;
}

int UpgradeStat::LevelAmount() {
    IIncrementalStat* s = target();
    if (!s) return 0;
    const int level = s->Level();
    int levels = RequestedLevels(*s);
    // Only a positive request is capped: asking for 10 with 3 left gives 3. Zero or negative
    // requests pass through unchanged.
    if (levels > 0) {
        levels = std::min(levels, LevelsLeft(*s, level));
        // Keeps the new level inside the integer range.
        if (level > 0) levels = std::min(levels, kMaxInt - level);
    }
    return levels;
}

double UpgradeStat::Price() {
    IIncrementalStat* s = target();
    return s ? s->GetCostForNextLevels(LevelAmount()) : 0;
}

void UpgradeStat::Apply() {
    IIncrementalStat* s = target();
    if (!s) return;
    // Counted once, before paying: the upgrade mode's answer depends on the currency held, so
    // counting again after Consume could give a different number than was paid for.
    const int levels = LevelAmount();
    if (!notConsumeCurrency && currency) currency->Consume(s->GetCostForNextLevels(levels));
    // The sum is made in 64 bits so it cannot overflow before the clamp.
    const std::int64_t next = static_cast<std::int64_t>(s->Level()) + levels;
    s->SetLevel(
        static_cast<int>(std::clamp<std::int64_t>(next, std::numeric_limits<int>::min(), kMaxInt)));
}

bool UpgradeStat::IsReady() {
    // A currency is needed even when notConsumeCurrency is set, since the price must still be
    // covered.
    return target() && currency && currency->HasEnough(Price());
}

bool UpgradeStat::IsUsed() {
    IIncrementalStat* s = target();
    return s && s->HasReachedMaxLevel();
}

std::string UpgradeStat::Condition() {
    return NumberFormatter::Format(Price(), NumberFormat::Amount);
}

std::string UpgradeStat::ToString() {
    IIncrementalStat* s = target();
    return eng::format("UpgradeStat: {0}, by: {1} levels, for: {2} {3}",
                       s ? s->ToString() : std::string("null"), LevelAmount(), Price(),
                       currency ? currency->name : std::string("null"));
}

}  // namespace smokestack
