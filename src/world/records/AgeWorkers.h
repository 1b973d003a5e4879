#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace smokestack {

// The worker state of one floor as the worker record keeps it.
struct FloorWorkers {
    bool hasWorker = false;
    int videosToWatch = 0;       // videos still to watch for a free worker
    bool showBuyButton = false;  // always written as false

    bool operator==(const FloorWorkers&) const = default;
};

// The floors of one lot's factory, in floor order (empty for a lot without a factory).
struct FactoryWorkers {
    std::vector<FloorWorkers> floorWorkers;

    bool operator==(const FactoryWorkers&) const = default;
};

// The worker record of every lot, in lot order, stored as JSON text:
// {"factoryWorkers":[{"floorWorkers":[{"hasWorker":true,"videosToWatch":0,"showBuyButton":false}]}]}
struct AgeWorkers {
    // A floor never needs more videos than this; a larger count is not one the game wrote.
    static constexpr int MAX_VIDEOS = 100;

    std::vector<FactoryWorkers> factoryWorkers;

    bool operator==(const AgeWorkers&) const = default;

    // The stored text: members in the order above, no spaces.
    std::string ToJson() const;
    void AppendJson(std::string& out) const;
    // The record in `text`, or nothing when the text is not one (`why` then says what is wrong).
    // Members the record does not know are ignored.
    static std::optional<AgeWorkers> FromJson(std::string_view text, std::string* why = nullptr);
};

}  // namespace smokestack
