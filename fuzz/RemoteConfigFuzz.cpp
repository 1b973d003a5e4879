// The data folder's remote-config.json and the remote values the game reads from it: any text
// either sets variables or changes nothing; every variable it sets reads as a value a field
// can hold or as none, and a read value put into the remote record either fits or is refused.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/ads/RemoteVariables.h"
#include "persistence/SaveData.h"
#include "services/RemoteConfiguration.h"

using namespace smokestack;

namespace {

nlohmann::ordered_json asJson(const RemoteConfiguration::Parsed& parsed) {
    if (const int* i = std::get_if<int>(&parsed)) return *i;
    if (const float* f = std::get_if<float>(&parsed)) return static_cast<double>(*f);
    return std::get<bool>(parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quietLog();
    const std::string text = fuzz_support::text(data, size);
    // The file's members, if it reads at all; a second reader sees the same members.
    eng::RemoteVariables variables;
    std::string error;
    if (!variables.readText(text, &error)) {
        fuzz_support::require(!error.empty());
        return 0;
    }
    const auto members = nlohmann::json::parse(text, nullptr, false);
    fuzz_support::require(members.is_object());
    const nlohmann::ordered_json defaults = toJson(ABData{});
    for (auto it = members.begin(); it != members.end(); ++it) {
        fuzz_support::require(variables.has(it.key()));
        const auto parsed = RemoteConfiguration::Parse(variables.get(it.key()));
        if (!parsed) continue;
        nlohmann::ordered_json candidate = defaults;
        candidate[it.key()] = asJson(*parsed);
        ABData record;
        if (fromJson(candidate, record)) {
            ABData again;
            fuzz_support::require(fromJsonText(toJsonText(record), again) && again == record);
        }
    }
    return 0;
}
