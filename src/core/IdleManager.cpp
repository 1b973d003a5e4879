/*
 * Drives time for the game in two ways: small steps each frame, and a replay of the time away at
 * start and on resume. Both end by storing the current time, which is the point the next replay
 * measures from. The replay pays the earners in one go, then advances the updateables in a bounded
 * number of steps, and raises its events last so that listeners see the finished state.
 */
#include "core/IdleManager.h"

#include <algorithm>
#include <charconv>

#include "core/GameHooks.h"
#include "economy/Earner.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/UtcClock.h"

namespace smokestack {

namespace {
// Bit 62 is the UTC marker; the mask keeps the 62 bits below it, which hold the ticks.
constexpr std::int64_t kUtcKindBits = std::int64_t{1} << 62;
constexpr std::int64_t kTicksMask = kUtcKindBits - 1;
}  // namespace

std::string IdleManager::EncodeBinaryTime(std::int64_t ticks) {
    return std::to_string((ticks & kTicksMask) | kUtcKindBits);
}

std::optional<std::int64_t> IdleManager::DecodeBinaryTime(const std::string& text) {
    std::int64_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end pointer check rejects text with a valid start, such as "12x".
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return v & kTicksMask;
}

std::optional<double> IdleManager::SecondsSinceLastUpdate() {
    auto& prefs = eng::prefs();
    if (!prefs.hasKey(LAST_UPDATE_KEY)) return std::nullopt;
    std::string text = prefs.getString(LAST_UPDATE_KEY, "");
    if (text.empty()) return std::nullopt;
    auto ticks = DecodeBinaryTime(text);
    if (!ticks) {
        eng::log::errorf("Stored {0} is not a time: '{1}'; no offline progress replayed",
                         LAST_UPDATE_KEY, text);
        return std::nullopt;
    }
    return eng::UtcClock::secondsBetween(*ticks, eng::clock().nowTicks());
}

void IdleManager::StoreNow() {
    eng::prefs().setString(LAST_UPDATE_KEY, EncodeBinaryTime(eng::clock().nowTicks()));
}

void IdleManager::Awake() {
    for (auto& a : awakeables)
        if (a) a->Awake();
    // Only reads the stored time. Storing here would leave Start with no absence to replay.
    IdleTime();
}

void IdleManager::IdleTime() {
    auto elapsed = SecondsSinceLastUpdate();
    if (!elapsed) return;
    idleTime = *elapsed;
    eng::log::infof("Idle Time: {0}", idleTime);
}

void IdleManager::Update() {
    FrameStep(eng::time().deltaTime());
}

void IdleManager::FrameStep(double deltaTime) {
    // Indexing with a fresh size check keeps the loop valid if an Advance call appends an
    // updateable and the vector reallocates.
    for (std::size_t i = 0; i < updateables.size(); ++i) {
        IUpdateable* u = updateables[i].get();
        if (!u || u->OnlyOffline()) continue;
        u->Advance(deltaTime, false);
    }
    Advance(deltaTime);
    OnAdvance.raise(deltaTime);
    // Saved every frame, so the time away counts from the last frame that ran, even without a
    // pause or quit call.
    StoreNow();
    OnUpdate.raise();
}

void IdleManager::Advance(double deltaTime) {
    for (auto& e : earners)
        if (!e->OnlyOffline()) e->UpdateEarner(deltaTime);
}

void IdleManager::HandleIdleEarnings() {
    auto away = SecondsSinceLastUpdate();
    if (away) {
        double elapsed = *away;
        if (idleGainsCap)
            elapsed = static_cast<double>(
                std::min(static_cast<float>(elapsed), static_cast<float>(idleGainsCap->Value())));
        eng::log::infof("Idle Time: {0}", elapsed);

        EarnedMap earned;
        double factor = idleGainsMultiplier ? idleGainsMultiplier->Value() : 1.0;
        for (auto& e : earners)
            earned[e->resource.get()] += e->UpdateEarner(elapsed) * factor;

        // At most 100 steps, however long the absence: 40 seconds run as 40 steps of 1 second,
        // 3600 seconds as 100 steps of 36.
        const int steps =
            static_cast<int>(std::min(elapsed, static_cast<double>(MAX_OFFLINE_UPDATE_INCREMENTS)));
        const double stepSize =
            elapsed > MAX_OFFLINE_UPDATE_INCREMENTS ? elapsed / MAX_OFFLINE_UPDATE_INCREMENTS : 1.0;
        for (int s = 0; s < steps; ++s)
            for (std::size_t i = 0; i < updateables.size(); ++i)
                if (IUpdateable* u = updateables[i].get()) u->Advance(stepSize, true);

        if (elapsed > 0) OnIdleEarned.raise(elapsed, earned);
        OnAdvance.raise(elapsed);
    }
    // Also runs when no time was stored, and keeps the same absence from being replayed twice.
    StoreNow();
}

void IdleManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (GameHooks::saveFactoriesVideoRecord) GameHooks::saveFactoriesVideoRecord();
    } else {
        HandleIdleEarnings();
    }
}

void IdleManager::OnApplicationQuit() {
    if (GameHooks::saveFactoriesVideoRecord) GameHooks::saveFactoriesVideoRecord();
}

}  // namespace smokestack
