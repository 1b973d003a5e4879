#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "core/MonoSingleton.h"
#include "engine/Event.h"
#include "progression/PersistentListMissions.h"

namespace smokestack {

// The authored set-up of the missions: the number of slots and the pool.
class MissionsSettings : public Asset {
public:
    int simultaneousMissions = 3;
    std::vector<MissionDataPtr> missions;  // every entry has a distinct Id
};

// Keeps a fixed number of mission slots filled from the pool. A claimed or skipped mission is
// replaced at once by a random one in the same slot; the current missions and their progress are
// saved under "CurrentMissions" whenever they change and restored when the manager is created.
// The age change leaves them as they are.
class MissionsManager : public MonoSingleton<MissionsManager> {
public:
    static constexpr const char* CURRENT_MISSIONS_KEY = "CurrentMissions";

    int simultaneousMissions = 3;
    MissionList missions;  // the pool
    PersistentListMissions currentMissions{CURRENT_MISSIONS_KEY};

    // The tutorial's mission guidance: started at most once per run of the game, for the first
    // complete slot (the hook is empty until the tutorial fills it in).
    static inline bool doingMissionTutorial = false;
    static inline std::function<void(int slot)> startMissionTutorial;

    // A mission was claimed (its reward paid); it may already stand in its slot again.
    eng::Event<const std::string&, double> OnMissionClaimed;  // (id, reward paid)

    // Takes the slot count and the pool of an authored set-up.
    void Apply(const MissionsSettings& settings);

    // The mission in slot `index` (from 0); null outside the current list.
    MissionData* GetCurrentMission(int index);
    int CurrentMissionsCount();
    // Pays a complete mission and starts a new one in its slot; an incomplete one stays (an error
    // is logged).
    void ClaimMission(int index);
    // Replaces the slot's mission without reward.
    void SkipMission(int index);
    // Writes the current list after a mission's progress changed. The store flushes it with
    // everything else within a second; starts, claims and skips flush at once.
    void SaveMissions();
    // Is any current mission complete; the first time in a run, may start the mission guidance.
    bool HasClaimableMissions();
    int ClaimableMissionsCount();

    // Restores the saved missions and fills the free slots.
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    MissionDataPtr find(const std::string& id) const;
    bool isCurrent(const MissionData* mission);
    // False (an error logged) when no mission can be offered.
    bool StartRandomMission(int index);
    void StartMission(const MissionDataPtr& mission, int index);
    void Restore();

    double nextRefill_ = 0;  // game time of the next try to fill a slot left empty
    bool shortageReported_ = false;
};

}  // namespace smokestack
