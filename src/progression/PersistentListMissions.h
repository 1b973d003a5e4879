#pragma once

#include <memory>
#include <string>
#include <vector>

#include "persistence/PersistentType.h"
#include "persistence/PrefKey.h"
#include "progression/MissionData.h"

namespace smokestack {

using MissionList = std::vector<MissionDataPtr>;

// The current missions, stored under one key as the JSON text of the list with a type tag on
// every object, so each record reads back as its own mission class:
//   {"$type":"List<MissionData>","$values":[{"$type":"MissionEarnResource","Id":"EarnMoney",
//    "target":1200,"rewardAmount":5,"currentValue":300,"CompletionRate":0.25,
//    "IsComplete":false,"IsAccessible":true}, ...]}
// A value-reach record adds "initialValue" after "rewardAmount". The last three members are
// written for readers of the store and ignored when read back. A number that is not finite is
// written as the text "Infinity", "-Infinity" or "NaN" (JSON has no such numbers) and reads
// back as that number. Every write through the wrapper (set, Add, Remove, Save) flushes the
// store; SaveProgress leaves the flush to the store's own schedule (within a second).
class PersistentListMissions : public PersistentType<std::shared_ptr<MissionList>> {
public:
    static constexpr const char* LIST_TYPE = "List<MissionData>";

    explicit PersistentListMissions(
        std::string key, std::shared_ptr<MissionList> initial = std::make_shared<MissionList>())
        : PersistentType(key, std::move(initial)), storeKey_(std::move(key)) {}

    void Add(MissionDataPtr mission);
    void Remove(const MissionDataPtr& mission);
    // Writes the cached list again (after a mission in it changed).
    void Save();
    // The same without the flush: for progress, which comes with every earning and purchase.
    void SaveProgress();

    static std::string ToJson(const MissionList& list);
    // Records read back as bare objects of their classes, holding only the saved members. A
    // record that cannot be read is left out with an error line naming it; a text that is no
    // mission list gives an empty list and one error line. `key` names the entry in the lines.
    static std::shared_ptr<MissionList> FromJson(const std::string& text, const std::string& key);
    // A bare mission of the class with this type tag (null for an unknown tag).
    static MissionDataPtr Create(const std::string& typeName);

protected:
    void Serialize(const std::shared_ptr<MissionList>& value) override;
    std::shared_ptr<MissionList> Deserialize() override;

private:
    PrefKey storeKey_;
};

}  // namespace smokestack
