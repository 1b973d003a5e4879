/*
 * Runs the mission slots: it restores saved missions, starts random ones from the pool, and
 * handles claims, skips and refills. The pool and the current list share the same MissionData
 * objects, so saving the list also saves their progress. List membership and a mission's current
 * flag have to change together: the flag lets progress count, the list decides what may be drawn.
 * Apply must supply the pool before OnAwake, because Restore looks the saved missions up in it.
 * Claim and skip both free the slot before StartRandomMission fills it.
 */
#include "progression/MissionsManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {
constexpr double REFILL_RETRY_SECONDS = 1;
constexpr const char* COMPLETE_MISSION_FLAG = "completeMission";
}  // namespace

void MissionsManager::Apply(const MissionsSettings& settings) {
    simultaneousMissions = settings.simultaneousMissions;
    // Copies the pointers, not the missions, so progress and drawn amounts are written into the
    // settings' own objects.
    missions = settings.missions;
}

MissionDataPtr MissionsManager::find(const std::string& id) const {
    for (const auto& m : missions)
        if (m && m->Id == id) return m;
    return nullptr;
}

bool MissionsManager::isCurrent(const MissionData* mission) {
    const MissionList& list = *currentMissions.value();
    return std::any_of(list.begin(), list.end(),
                       [mission](const MissionDataPtr& m) { return m.get() == mission; });
}

MissionData* MissionsManager::GetCurrentMission(int index) {
    const MissionList& list = *currentMissions.value();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].get();
}

int MissionsManager::CurrentMissionsCount() {
    return static_cast<int>(currentMissions.value()->size());
}

void MissionsManager::OnAwake() {
    Restore();
}

// Swaps each saved record for its pool entry, which takes over the saved numbers. A record is
// dropped when it has no entry, has another class, repeats an earlier one or exceeds the slot
// count; slots still free are filled at the end.
void MissionsManager::Restore() {
    const std::string key = currentMissions.key();
    MissionList restored;
    for (const auto& saved : *currentMissions.value()) {
        if (!saved) continue;
        MissionDataPtr entry = find(saved->Id);
        if (!entry) {
            eng::log::infof(
                "{0}: the mission \"{1}\" is no longer offered; its slot gets a new one", key,
                saved->Id);
            continue;
        }
        const MissionData& offered = *entry;
        const MissionData& stored = *saved;
        // Applied to references of a polymorphic type, typeid gives the actual class. Applied to
        // the two pointers it would compare their declared type, which is the same for both.
        if (typeid(offered) != typeid(stored)) {
            eng::log::warningf(
                "{0}: the mission \"{1}\" was saved as a {2} and is now a {3}; its "
                "slot gets a new one",
                key, saved->Id, saved->TypeName(), entry->TypeName());
            continue;
        }
        if (std::find(restored.begin(), restored.end(), entry) != restored.end()) {
            eng::log::warningf("{0}: the mission \"{1}\" was saved twice; the second is dropped",
                               key, saved->Id);
            continue;
        }
        if (static_cast<int>(restored.size()) >= simultaneousMissions) {
            eng::log::warningf("{0}: more missions saved than the {1} slots; \"{2}\" is dropped",
                               key, simultaneousMissions, saved->Id);
            continue;
        }
        // Done after the checks, so that a dropped duplicate cannot overwrite the numbers taken
        // from the first record.
        entry->InitValues(*saved);
        restored.push_back(entry);
    }
    // The order matters: the list must hold the pool objects and the flags must be set before Init
    // runs, since Init may read a value and save at once, and a mission that is not current
    // ignores the reading.
    currentMissions.SetValue(std::make_shared<MissionList>(restored));
    for (const auto& m : restored)
        m->current = true;
    for (const auto& m : restored)
        m->Init();
    // Stops at the first failed draw, which would otherwise repeat without end.
    while (CurrentMissionsCount() < simultaneousMissions)
        if (!StartRandomMission(-1)) break;
}

bool MissionsManager::StartRandomMission(int index) {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(missions.size()); ++i) {
        const MissionDataPtr& m = missions[i];
        if (m && !isCurrent(m.get()) && m->IsAccessible()) candidates.push_back(i);
    }
    if (candidates.empty()) {
        // Logged once until a mission starts again, because Update keeps retrying.
        if (!shortageReported_)
            eng::log::errorf(
                "No mission can be offered: the pool has no other accessible mission "
                "for {0} slots",
                simultaneousMissions);
        shortageReported_ = true;
        return false;
    }
    // An independent random key per candidate, the smallest wins: every candidate equally likely.
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(candidates.size());
    for (int c : candidates)
        keyed.emplace_back(eng::random().value(), c);
    // Keys 0.7, 0.2 and 0.5 for pool entries 0, 3 and 4 start entry 3.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    StartMission(missions[keyed.front().second], index);
    shortageReported_ = false;
    return true;
}

void MissionsManager::StartMission(const MissionDataPtr& mission, int index) {
    // The flag comes first because Init may take a reading at once; Start precedes Init because
    // that reading needs the fresh baseline.
    mission->current = true;
    mission->Start();
    mission->Init();
    if (index < 0) {
        currentMissions.Add(mission);
        return;
    }
    MissionList& list = *currentMissions.value();
    // Keeps the replacement in the freed slot: with two missions left and index 1, the new one
    // lands between them. The clamp appends it when the index lies past the end.
    list.insert(list.begin() + std::min<std::size_t>(index, list.size()), mission);
    currentMissions.Save();
}

void MissionsManager::ClaimMission(int index) {
    MissionData* mission = GetCurrentMission(index);
    if (!mission) {
        eng::log::errorf("No mission in slot {0} to claim", index);
        return;
    }
    // Written as a negated >= so that a rate of 0 / 0, which is not a number, is refused too; a
    // test with < would let it through.
    if (!(mission->CompletionRate() >= 1)) {
        eng::log::error("Attempting to claim non complete mission: " + mission->Id);
        return;
    }
    // Copied before the slot is refilled: the freed mission may be drawn again, and Start could
    // then change its rewardAmount before the event is raised.
    const std::string id = mission->Id;
    const double reward = mission->rewardAmount;
    mission->Claim();
    eng::log::infof("Mission claimed: {0} (slot {1}, reward {2})", id, index, reward);
    MissionDataPtr held = (*currentMissions.value())[index];
    held->current = false;
    currentMissions.Remove(held);
    StartRandomMission(index);
    OnMissionClaimed.raise(id, reward);
}

void MissionsManager::SkipMission(int index) {
    MissionData* mission = GetCurrentMission(index);
    if (!mission) {
        eng::log::errorf("No mission in slot {0} to skip", index);
        return;
    }
    MissionDataPtr held = (*currentMissions.value())[index];
    held->current = false;
    currentMissions.Remove(held);
    // The skipped mission has left the list by now, so it may itself be drawn again.
    StartRandomMission(index);
}

void MissionsManager::SaveMissions() {
    currentMissions.SaveProgress();
}

bool MissionsManager::HasClaimableMissions() {
    const MissionList& list = *currentMissions.value();
    int first = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i] && list[i]->CompletionRate() >= 1) {
            first = i;
            break;
        }
    const bool result = first >= 0;
    // doingMissionTutorial is static, so a new manager in the same run does not start the guidance
    // again.
    if (result && !doingMissionTutorial && !world_calls::tutorialFlag(COMPLETE_MISSION_FLAG)) {
        if (startMissionTutorial) startMissionTutorial(first);
        doingMissionTutorial = true;
    }
    return result;
}

int MissionsManager::ClaimableMissionsCount() {
    int count = 0;
    for (const auto& m : *currentMissions.value())
        if (m && m->CompletionRate() >= 1) ++count;
    return count;
}

void MissionsManager::Update() {
    // By index: a mission's frame may save the list, never change it.
    MissionList& list = *currentMissions.value();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->Update();
    if (CurrentMissionsCount() < simultaneousMissions) {
        const double now = eng::time().timeAsDouble();
        if (now >= nextRefill_) {
            // Moved on before the try, so that a failed draw also waits a full interval. The retry
            // picks up missions that have become accessible since.
            nextRefill_ = now + REFILL_RETRY_SECONDS;
            StartRandomMission(-1);
        }
    }
}

void MissionsManager::OnDestroy() {
    // The pool outlives the scene: the next manager makes its missions current again.
    for (const auto& m : missions)
        if (m) m->current = false;
    MonoSingleton::OnDestroy();
}

}  // namespace smokestack
