/*
 * Reads the authored advertising settings: unit ids, remote values, house ads and the art of the
 * ad screens. The two list readers return what they could read and report the rest, so one bad
 * entry does not cost the others.
 */
#include "services/AdvertisingKinds.h"

#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "services/AdvertisingSettings.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// "remoteValues": {"interDelay": 120, "bucketName": "house"}: numbers and flags kept as the
// text a remote service would serve ("120", "true").
std::map<std::string, std::string> readRemoteValues(ObjectReader& r) {
    std::map<std::string, std::string> out;
    const Json* values = r.raw("remoteValues");
    // A missing key and an explicit null both mean no values and are no error.
    if (!values || values->is_null()) return out;
    if (!values->is_object()) {
        r.fieldError("remoteValues", "expected an object of names to numbers, flags or texts");
        return out;
    }
    for (auto it = values->begin(); it != values->end(); ++it) {
        // Texts are taken as they are, because dump() would write them with their quotes: house
        // would become "house" with the quote marks included. Numbers and flags have none, so
        // dump() gives 120 or true.
        if (it->is_string())
            out[it.key()] = it->get<std::string>();
        else if (it->is_number() || it->is_boolean())
            out[it.key()] = it->dump();
        else
            r.fieldError("remoteValues", "\"" + it.key() + "\" is not a number, flag or text");
    }
    return out;
}

// "houseAds": [{"title": ..., "text": ..., "picture": "art/..."}, ...]
std::vector<eng::HouseAd> readHouseAds(ObjectReader& r) {
    std::vector<eng::HouseAd> out;
    const Json* ads = r.raw("houseAds");
    if (!ads || ads->is_null()) return out;
    if (!ads->is_array()) {
        r.fieldError("houseAds", "expected a list of {\"title\", \"text\", \"picture\"}");
        return out;
    }
    for (std::size_t i = 0; i < ads->size(); ++i) {
        const Json& ad = (*ads)[i];
        auto field = [&](const char* name) -> std::string {
            // The order of the tests matters: operator[] on a const object needs the key to exist,
            // so contains() comes first.
            if (ad.is_object() && ad.contains(name) && ad[name].is_string())
                return ad[name].get<std::string>();
            r.fieldError("houseAds",
                         "entry " + std::to_string(i) + " needs the text \"" + name + "\"");
            return {};
        };
        // Braces evaluate from left to right, so errors come in the order title, text, picture. An
        // incomplete ad is still added, with empty texts for what it lacks.
        out.push_back({field("title"), field("text"), field("picture")});
    }
    return out;
}

}  // namespace

void registerAdvertisingKinds(content::ContentRegistry& registry) {
    registry.add<AdvertisingSettings>(
        "AdvertisingSettings", [](AdvertisingSettings& s, ObjectReader& r) {
            // These four pass the present value as the fallback; the art paths below pass none.
            s.interUnitId = r.text("interUnitId", s.interUnitId);
            s.rewardUnitId = r.text("rewardUnitId", s.rewardUnitId);
            s.bannerUnitId = r.text("bannerUnitId", s.bannerUnitId);
            s.adNetworkName = r.text("adNetworkName", s.adNetworkName);
            s.remoteValues = readRemoteValues(r);
            s.houseAds = readHouseAds(r);
            s.art.panel = r.text("panel");
            s.art.close = r.text("close");
            s.art.button = r.text("button");
            s.art.video = r.text("video");
            s.art.barFrame = r.text("barFrame");
            s.art.barFill = r.text("barFill");
        });
}

}  // namespace smokestack
