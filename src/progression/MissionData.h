#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Authored.h"
#include "economy/NumberFormat.h"
#include "engine/Event.h"
#include "engine/render/Sprite.h"

namespace smokestack {

class Resource;

// A short goal of the player, one of the missions authored in the pool: progress towards a
// target, fed by a game event, and a reward paid when the player claims it. The same object is
// offered again and again; while it stands in a slot of the missions manager it is current.
class MissionData : public virtual Authored {
public:
    // Identity: joins a saved record to its pool entry. Saved.
    std::string Id;
    // Progress so far, progress needed and the amount paid on claim. Saved.
    double currentValue = 0;
    double target = 0;
    double rewardAmount = 0;

    std::string Name;
    // Display text with one "{0}", which receives the formatted target.
    std::string Description;
    std::string iconPath;  // the icon's sprite under the content folder; empty: none
    std::shared_ptr<Resource> rewardResource;
    NumberFormat targetFormat = NumberFormat::Amount;

    // True while the mission stands in a slot (set by the missions manager): only then does
    // progress count and get saved.
    bool current = false;

    MissionData() : alive_(std::make_shared<int>(0)) {}
    ~MissionData() override;

    // currentValue / target in double precision, then in single precision: a mission whose
    // ratio rounds to 1 in single precision is complete. 0 / 0 is not a number: not complete.
    float CompletionRate() const { return static_cast<float>(currentValue / target); }
    bool IsComplete() const { return CompletionRate() >= 1; }

    // Fresh progress, a freshly drawn target and reward.
    virtual void Start() = 0;
    // Listens to the progress source (once per object, however often the mission is offered).
    virtual void Init() = 0;
    // Every frame while current.
    virtual void Update() {}
    // Takes the saved state of a record read back from the store.
    virtual void InitValues(const MissionData& saved);
    // May the mission be offered now.
    virtual bool IsAccessible() { return true; }
    // The description with the target filled in.
    virtual std::string GetFullDescription() const;
    // The class name, the type tag of its saved record.
    virtual const char* TypeName() const = 0;

    // Pays rewardAmount of rewardResource; the counter catches up later.
    void Claim();
    // Writes the current missions (through the missions manager).
    void SaveMissions();
    // The icon, read the first time it is asked for (null without a path).
    eng::SpritePtr Icon() const;

protected:
    // Counts one progress report while the mission is current, and saves.
    void AddProgress(double amount);
    // A handler that does nothing once this mission is gone (sources may outlive their
    // listeners: a static event, a value of the scene).
    template <class F>
    auto guarded(F&& f) {
        return [life = std::weak_ptr<int>(alive_), f = std::forward<F>(f)](auto&&... args) {
            if (!life.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    // Counts every report of `event` as progress, from now on for the mission's life (the first
    // call only). `owner` keeps the event's object alive until the mission lets go of it.
    void CountReports(std::shared_ptr<const void> owner, eng::Event<double>& event);
    void CountReports(eng::Event<>& event);

    bool subscribed_ = false;

private:
    std::function<void()> unsubscribe_;
    std::shared_ptr<int> alive_;
    mutable eng::SpritePtr icon_;
    mutable bool iconRead_ = false;
};

using MissionDataPtr = std::shared_ptr<MissionData>;

}  // namespace smokestack
