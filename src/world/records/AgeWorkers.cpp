/*
 * Writes the worker record as compact JSON by hand and reads it back through the checking helpers
 * of record_json. Entries carry no index: the position in a list is what ties one to its lot or
 * floor, so order must survive both ways. Reading is all or nothing, and the first bad member
 * drops the partly filled record.
 */
#include "world/records/AgeWorkers.h"

#include "world/records/RecordJson.h"

namespace smokestack {

namespace rj = record_json;

void AgeWorkers::AppendJson(std::string& out) const {
    out += "{\"factoryWorkers\":[";
    for (std::size_t lot = 0; lot < factoryWorkers.size(); ++lot) {
        if (lot > 0) out += ',';
        out += "{\"floorWorkers\":[";
        const auto& floors = factoryWorkers[lot].floorWorkers;
        for (std::size_t floor = 0; floor < floors.size(); ++floor) {
            if (floor > 0) out += ',';
            out += "{\"hasWorker\":";
            rj::appendBool(out, floors[floor].hasWorker);
            out += ",\"videosToWatch\":";
            out += std::to_string(floors[floor].videosToWatch);
            out += ",\"showBuyButton\":";
            rj::appendBool(out, floors[floor].showBuyButton);
            out += '}';
        }
        out += "]}";
    }
    out += "]}";
}

std::string AgeWorkers::ToJson() const {
    std::string out;
    // An estimate to avoid regrowth, not a limit. A floor with a one-digit count takes at most 59
    // characters plus a comma, and a lot's wrapper 19 plus a comma; with ten floors each, three
    // lots reserve 24 + 3 * 620 = 1884.
    out.reserve(24 + factoryWorkers.size() * (20 + 10 * 60));
    AppendJson(out);
    return out;
}

std::optional<AgeWorkers> AgeWorkers::FromJson(std::string_view text, std::string* why) {
    rj::Json doc;
    if (!rj::parseObject(text, doc, why)) return std::nullopt;
    const rj::Json* lots = rj::array(doc, "factoryWorkers", "the record", why);
    if (!lots) return std::nullopt;
    AgeWorkers record;
    record.factoryWorkers.reserve(lots->size());
    for (std::size_t lot = 0; lot < lots->size(); ++lot) {
        const std::string where = "lot " + std::to_string(lot);
        const rj::Json& entry = (*lots)[lot];
        if (!rj::object(entry, where, why)) return std::nullopt;
        const rj::Json* floors = rj::array(entry, "floorWorkers", where, why);
        if (!floors) return std::nullopt;
        // The reference stays valid through the floor loop because factoryWorkers does not grow
        // again until the next lot.
        FactoryWorkers& factory = record.factoryWorkers.emplace_back();
        factory.floorWorkers.reserve(floors->size());
        for (std::size_t floor = 0; floor < floors->size(); ++floor) {
            const std::string at = where + " floor " + std::to_string(floor);
            const rj::Json& f = (*floors)[floor];
            FloorWorkers& workers = factory.floorWorkers.emplace_back();
            // The checks stop at the first failure, so `why` names that one by place, such as "lot
            // 1 floor 0". A count of 100 passes; 101 is refused.
            if (!rj::object(f, at, why) ||
                !rj::boolean(f, "hasWorker", at, workers.hasWorker, why) ||
                !rj::integer(f, "videosToWatch", at, 0, MAX_VIDEOS, workers.videosToWatch, why) ||
                !rj::boolean(f, "showBuyButton", at, workers.showBuyButton, why))
                return std::nullopt;
        }
    }
    return record;
}

}  // namespace smokestack
