#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IUpdateable.h"
#include "core/MonoSingleton.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "values/IValue.h"

namespace smokestack {

class Earner;
class Resource;

// An entry of the main loop's updateables: an asset (held for the run) or a scene object
// (empty once it is destroyed).
class UpdateableRef {
public:
    UpdateableRef() = default;
    UpdateableRef(std::shared_ptr<IUpdateable> asset)
        : asset_(std::move(asset)), raw_(asset_.get()) {}
    UpdateableRef(IUpdateable* object, std::shared_ptr<eng::LifeToken> life)
        : raw_(object), life_(std::move(life)) {}
    IUpdateable* get() const {
        if (life_ && !life_->alive) return nullptr;
        return raw_;
    }

private:
    std::shared_ptr<IUpdateable> asset_;
    IUpdateable* raw_ = nullptr;
    std::shared_ptr<eng::LifeToken> life_;
};

// The main loop: advances everything that changes with time every frame, and replays the time
// the player was away whenever the game starts or comes back from the background.
class IdleManager : public MonoSingleton<IdleManager> {
public:
    static constexpr int MAX_OFFLINE_UPDATE_INCREMENTS = 100;
    static constexpr const char* LAST_UPDATE_KEY = "LastUpdate";

    using EarnedMap = std::map<Resource*, double>;

    IValuePtr idleGainsCap;         // longest away time replayed; absent: no cap
    IValuePtr idleGainsMultiplier;  // factor on offline gains; absent: 1
    std::vector<std::shared_ptr<Earner>> earners;
    std::vector<std::shared_ptr<IAwakeable>> awakeables;
    std::vector<UpdateableRef> updateables;

    eng::Event<double, const EarnedMap&> OnIdleEarned;
    eng::Event<> OnUpdate;
    eng::Event<double> OnAdvance;
    double idleTime = 0;  // seconds away at creation (uncapped); informational

    void AddUpdateable(UpdateableRef updateable) { updateables.push_back(std::move(updateable)); }
    void Advance(double deltaTime);
    void HandleIdleEarnings();
    void IdleTime();
    // One frame step with the frame's scaled time.
    void FrameStep(double deltaTime);

    // "LastUpdate" text: signed 64-bit decimal of the UTC ticks with the UTC marker bits 01.
    static std::string EncodeBinaryTime(std::int64_t ticks);
    // The ticks of such a text; nullopt when it is not a valid integer text.
    static std::optional<std::int64_t> DecodeBinaryTime(const std::string& text);

    // Creation replaces the singleton step: the instance is found when first read.
    void Awake() override;
    void Start() override { HandleIdleEarnings(); }
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Seconds since the stored "LastUpdate", or nullopt when there is none (bad text included).
    std::optional<double> SecondsSinceLastUpdate();
    void StoreNow();
};

}  // namespace smokestack
