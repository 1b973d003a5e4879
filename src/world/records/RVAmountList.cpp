/*
 * Writes the video-floor record as compact JSON by hand and reads it back with the record_json
 * checks. The index in the list is the lot's number, so a lot without an offer still needs its
 * entry. One bad entry makes the whole text unreadable.
 */
#include "world/records/RVAmountList.h"

#include "world/records/RecordJson.h"

namespace smokestack {

namespace rj = record_json;

void RVAmountList::AppendJson(std::string& out) const {
    out += "{\"rvAmounts\":[";
    for (std::size_t lot = 0; lot < rvAmounts.size(); ++lot) {
        if (lot > 0) out += ',';
        out += "{\"videosToWatchToUnlockNewFloor\":";
        out += std::to_string(rvAmounts[lot].videosToWatchToUnlockNewFloor);
        out += ",\"showRVButton\":";
        rj::appendBool(out, rvAmounts[lot].showRVButton);
        out += '}';
    }
    out += "]}";
}

std::string RVAmountList::ToJson() const {
    std::string out;
    // Room for one lot is 16 + 64 = 80 characters, while its text needs at most 72 with a
    // one-digit count.
    out.reserve(16 + rvAmounts.size() * 64);
    AppendJson(out);
    return out;
}

std::optional<RVAmountList> RVAmountList::FromJson(std::string_view text, std::string* why) {
    rj::Json doc;
    if (!rj::parseObject(text, doc, why)) return std::nullopt;
    const rj::Json* lots = rj::array(doc, "rvAmounts", "the record", why);
    if (!lots) return std::nullopt;
    RVAmountList record;
    record.rvAmounts.reserve(lots->size());
    for (std::size_t lot = 0; lot < lots->size(); ++lot) {
        const std::string where = "lot " + std::to_string(lot);
        const rj::Json& entry = (*lots)[lot];
        // The entry starts with RVAmount's defaults, but they never stand in for a missing member:
        // a failed check below returns nothing at all. Counts of 0, 1 and 2 are accepted.
        RVAmount& amount = record.rvAmounts.emplace_back();
        if (!rj::object(entry, where, why) ||
            !rj::integer(entry, "videosToWatchToUnlockNewFloor", where, 0,
                         RVAmount::VIDEOS_PER_FLOOR, amount.videosToWatchToUnlockNewFloor, why) ||
            !rj::boolean(entry, "showRVButton", where, amount.showRVButton, why))
            return std::nullopt;
    }
    return record;
}

}  // namespace smokestack
