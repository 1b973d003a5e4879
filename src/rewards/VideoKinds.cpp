/*
 * Teaches the content registry to read video rewards and the boost popup's offers. Mistakes are
 * reported through the reader with the path of the faulty entry, and reading goes on where it can,
 * so one load can show several of them.
 */
#include "rewards/VideoKinds.h"

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "rewards/RVBoostOffers.h"
#include "rewards/WatchRV.h"
#include "values/TemporaryValue.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

void readOffers(RVBoostOffers& o, ObjectReader& r) {
    const Json* list = r.raw("offers");
    // Without a usable list the function ends here, and the timers are not read either.
    if (!list || !list->is_array() || list->empty()) {
        r.fieldError("offers", "expected a list of one or more {title, caption, icon, effect}");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The path carries the authored index, such as ".offers[2]", even when earlier entries
        // were skipped.
        const std::string path = r.path() + ".offers[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            r.context().error(path, "expected {title, caption, icon, effect}");
            continue;
        }
        ObjectReader entry(r.context(), (*list)[i], path);
        RVBoostOffers::Offer offer;
        offer.title = entry.requiredText("title");
        offer.caption = entry.text("caption");
        offer.icon = entry.text("icon");
        offer.effect = entry.requiredObject<IEffect>("effect");
        entry.finish();
        o.offers.push_back(std::move(offer));
    }
    o.timers = r.objects<TemporaryValue>("timers");
}

}  // namespace

void registerVideoKinds(content::ContentRegistry& registry) {
    registry.add<WatchRV>("WatchRV", [](WatchRV& e, ObjectReader& r) {
        e.onReward = r.object<IEffect>("onReward");
        const std::string name = r.requiredText("rewardType");
        // An empty name is not looked up, so this message is kept for names that match no kind. On
        // a mismatch rewardType keeps its default, Boost.
        if (!name.empty() && !WatchRV::RewardFromName(name, e.rewardType))
            r.fieldError("rewardType",
                         "expected a video reward kind: Boost, SkipWait, CollectMultiplier, "
                         "SpinWheel, CrateGold, CrateGems, Worker, SkipWaitNewFloor or NewFloor");
    });
    registry.add<RVBoostOffers>("RVBoostOffers", &readOffers);
}

}  // namespace smokestack
