#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace smokestack {

// The video-floor offer of one lot's factory as the video-floor record keeps it.
struct RVAmount {
    static constexpr int VIDEOS_PER_FLOOR = 2;

    int videosToWatchToUnlockNewFloor = VIDEOS_PER_FLOOR;
    bool showRVButton = false;

    bool operator==(const RVAmount&) const = default;
};

// The video-floor record of every lot, in lot order, stored as JSON text:
// {"rvAmounts":[{"videosToWatchToUnlockNewFloor":1,"showRVButton":true}]}
struct RVAmountList {
    std::vector<RVAmount> rvAmounts;

    bool operator==(const RVAmountList&) const = default;

    // The stored text: members in the order above, no spaces.
    std::string ToJson() const;
    void AppendJson(std::string& out) const;
    // The record in `text`, or nothing when the text is not one (`why` then says what is wrong).
    // Members the record does not know are ignored.
    static std::optional<RVAmountList> FromJson(std::string_view text, std::string* why = nullptr);
};

}  // namespace smokestack
