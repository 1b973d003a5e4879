/*
 * Teaches the content registry to build a PlayRewardedVideo from data, taking its reward kind by
 * name and its nested reward as a required object.
 */
#include "services/VideoEffectKinds.h"

#include <string>

#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "services/PlayRewardedVideo.h"

namespace smokestack {

using content::ObjectReader;
using RVReward = AdvertisingManager::RVReward;

namespace {

// "rvType": one of the reward kinds by name ("SpinWheel", "Boost", ...).
RVReward readRewardKind(ObjectReader& r, RVReward fallback) {
    // The default is the fallback's own name, which the loop then finds like any other.
    const std::string name = r.text("rvType", AdvertisingManager::RVRewardName(fallback));
    // The scan relies on kinds numbered from 0 without gaps and on NewFloor being the last; a kind
    // added after it would be rejected.
    for (int i = 0; i <= static_cast<int>(RVReward::NewFloor); ++i) {
        const auto kind = static_cast<RVReward>(i);
        if (name == AdvertisingManager::RVRewardName(kind)) return kind;
    }
    r.fieldError("rvType", "\"" + name + "\" is not a rewarded-video kind");
    return fallback;
}

}  // namespace

void registerVideoEffectKinds(content::ContentRegistry& registry) {
    registry.add<PlayRewardedVideo>("PlayRewardedVideo", [](PlayRewardedVideo& e, ObjectReader& r) {
        e.rvType = readRewardKind(r, e.rvType);
        e.reward = r.requiredObject<IEffect>("reward");
    });
}

}  // namespace smokestack
