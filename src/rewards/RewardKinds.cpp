/*
 * Teaches the content registry how to read the boost shop and crate objects from JSON.
 * registerRewardKinds ties each kind's name to a reader, which fills the object field by field
 * through an ObjectReader. The helpers above it check ranges and shapes and report a bad value
 * under its path in the content. Reading goes on after a report, with the value as read, a default
 * in its place or the entry left out, so one pass can report several mistakes.
 */
#include "rewards/RewardKinds.h"

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/Consumable.h"
#include "rewards/BoostShopData.h"
#include "rewards/CrateAccessors.h"
#include "rewards/CrateTemplate.h"
#include "rewards/WatchRV.h"
#include "ui/views/ViewKinds.h"
#include "values/Variable.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// Each entry of a list of objects, read by `read` with its own reader.
template <class F>
void forEachEntry(ObjectReader& r, std::string_view field, const char* shape, F read) {
    const Json* j = r.raw(field);
    // A missing or null list counts as empty and is no error; a caller that needs entries has to
    // check for them, as readSpawns does.
    if (!j || j->is_null()) return;
    if (!j->is_array()) {
        r.fieldError(field, std::string("expected a list of ") + shape);
        return;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        // Errors name the exact entry: the second warp of an object at path "shop" is
        // "shop.warps[1]".
        const std::string path =
            r.path() + "." + std::string(field) + "[" + std::to_string(i) + "]";
        if (!(*j)[i].is_object()) {
            // Only this entry is dropped; the ones after it are still read.
            r.context().error(path, std::string("expected ") + shape);
            continue;
        }
        ObjectReader entry(r.context(), (*j)[i], path);
        read(entry);
        entry.finish();
    }
}

void readOffer(BoostData& offer, ObjectReader& r) {
    offer.price = r.requiredNumber("price");
    // Written as a negated comparison so that NaN fails too; a price of 0 passes.
    if (!(offer.price >= 0)) r.fieldError("price", "a price is 0 or more");
    offer.icon = r.text("icon");
}

double readDuration(ObjectReader& r) {
    const double d = r.requiredNumber("duration");
    if (!(d > 0)) r.fieldError("duration", "a duration is more than 0 seconds");
    return d;
}

void readBoostShop(BoostShopData& d, ObjectReader& r) {
    d.currency = r.requiredObject<Consumable>("currency");
    d.profitVariable = r.requiredObject<Variable>("profitVariable");
    // One key for every profit boost: a purchase while one runs adds to it. An empty key
    // matches nothing, so every purchase would stack another factor.
    d.profitKey = r.requiredText("profitKey");
    // Adding time is allowed unless the content turns it off.
    d.canAddTime = r.boolean("canAddTime", true);
    d.warpResource = readResourceType(r, "warpResource");
    forEachEntry(r, "profitBoosts", "{multiplier, duration, price, icon}", [&](ObjectReader& e) {
        ProfitBoostData offer;
        offer.multiplier = e.requiredNumber("multiplier");
        if (!(offer.multiplier > 0)) e.fieldError("multiplier", "a multiplier is more than 0");
        offer.duration = readDuration(e);
        readOffer(offer, e);
        // The offer joins the list even if one of its fields was reported, so positions in the
        // list still match the content.
        d.profitBoostData.push_back(offer);
    });
    forEachEntry(r, "warps", "{duration, price, icon}", [&](ObjectReader& e) {
        WarpBoostData offer;
        offer.duration = readDuration(e);
        readOffer(offer, e);
        d.warpBoostData.push_back(offer);
    });
}

// "trajectories": [[[x, y], [x, y], ...], ...], each path two points or more.
std::vector<Flyer::Trajectory> readTrajectories(ObjectReader& r) {
    std::vector<Flyer::Trajectory> out;
    const Json* j = r.raw("trajectories");
    const char* shape = "expected a list of paths, each a list of two or more [x, y] points";
    // Unlike the lists read by forEachEntry, this one must be there and hold something: a missing
    // or empty list is reported.
    if (!j || !j->is_array() || j->empty()) {
        r.fieldError("trajectories", shape);
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        const Json& path = (*j)[i];
        Flyer::Trajectory t;
        bool ok = path.is_array() && path.size() >= 2;
        // Stops at the first bad point. [[0, 0.5], [1, 0.5]] is a valid path, while [[0, 0.5]] is
        // too short and [[0, 0.5], [1]] has a broken second point.
        for (std::size_t k = 0; ok && k < path.size(); ++k) {
            const Json& p = path[k];
            ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            if (ok) t.viewportPoints.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        // A path with a bad point is dropped whole, never kept as the points read so far.
        if (!ok) {
            r.context().error(r.path() + ".trajectories[" + std::to_string(i) + "]", shape);
            continue;
        }
        out.push_back(std::move(t));
    }
    return out;
}

Crate::ApplyMode readApplyMode(ObjectReader& r) {
    const std::string mode = r.text("applyMode", "Direct");
    if (mode == "Popup") return Crate::ApplyMode::Popup;
    // An unknown mode is reported and then treated as Direct.
    if (mode != "Direct") r.fieldError("applyMode", "expected \"Direct\" or \"Popup\"");
    return Crate::ApplyMode::Direct;
}

eng::Vec2 readSize(ObjectReader& r) {
    const std::vector<double> size = r.numbers("size");
    // No numbers means the default of 1 by 1, without an error; [2, 0] is reported and also falls
    // back to 1 by 1.
    if (size.empty()) return {1, 1};
    if (size.size() != 2 || !(size[0] > 0) || !(size[1] > 0)) {
        r.fieldError("size", "expected [width, height] in world units, both more than 0");
        return {1, 1};
    }
    return {static_cast<float>(size[0]), static_cast<float>(size[1])};
}

void readCrate(CrateTemplate& c, ObjectReader& r) {
    // Has to be read before the hasRV check at the end, which depends on it.
    c.applyMode = readApplyMode(r);
    c.sprite = r.requiredText("sprite");
    c.glow = r.text("glow");
    c.size = readSize(r);
    c.flight = r.requiredObject<CrateFlight>("flight");
    CrateData& d = c.data;
    d.amountValue = r.requiredObject<IValue>("amountValue");
    d.resourceType = readResourceType(r, "resourceType");
    d.crateTitle = r.text("crateTitle");
    d.crateDescription = r.text("crateDescription");
    d.icon = r.text("icon");
    d.hasRV = r.boolean("hasRV", false);
    d.rvType = r.text("rvType");
    // Only receives the parsed kind; what counts here is whether the name is known, and the crate
    // keeps rvType as text.
    WatchRV::RVReward kind;
    if (!d.rvType.empty() && !WatchRV::RewardFromName(d.rvType, kind))
        r.fieldError("rvType", "expected a video reward kind, e.g. CrateGold or CrateGems");
    if (d.hasRV && c.applyMode == Crate::ApplyMode::Direct)
        r.fieldError("hasRV", "a crate paid at once has no popup to watch a video in");
}

void readSpawns(CrateSpawnSettings& s, ObjectReader& r) {
    s.delayBetweenSpawns = r.requiredObject<IValue>("delayBetweenSpawns");
    s.firstCrate = r.requiredObject<CrateTemplate>("firstCrate");
    forEachEntry(r, "crates", "{crate, weight}", [&](ObjectReader& e) {
        s.crates.push_back(
            {e.requiredObject<CrateTemplate>("crate"), e.requiredObject<IValue>("weight")});
    });
    // This also catches a missing list and one whose entries were all dropped for not being
    // objects.
    if (s.crates.empty()) r.fieldError("crates", "expected a list of one or more {crate, weight}");
}

template <class A>
void readCrateData(A& a, ObjectReader& r) {
    a.data = r.object<IAccessor<const CrateData*>>("data");
    // Content may leave out "data"; the accessor then reads from a CratePopupData of its own.
    if (!a.data) a.data = std::make_shared<CratePopupData>();
}

}  // namespace

void registerRewardKinds(content::ContentRegistry& registry) {
    registry.add<BoostShopData>("BoostShopData", &readBoostShop);
    registry.add<CrateFlight>("CrateFlight", [](CrateFlight& f, ObjectReader& r) {
        f.camDistance = r.real("camDistance", 10);
        f.speed = r.real("speed", 1);
        // Flyer::Start turns a speed of 0 or less into a flight time of 0, so such a speed is
        // reported here.
        if (!(f.speed > 0)) r.fieldError("speed", "a speed is more than 0");
        f.lookAtDirection = r.boolean("lookAtDirection", false);
        f.trajectories = readTrajectories(r);
    });
    registry.add<CrateTemplate>("CrateTemplate", &readCrate);
    registry.add<CrateSpawnSettings>("CrateSpawnSettings", &readSpawns);
    // Registered without a reader, as it takes no fields from the content.
    registry.add<CratePopupData>("CratePopupData");
    // The accessors from here on share one reader, because "data" is the single field each of them
    // reads.
    registry.add<CrateAmount>("CrateAmount", &readCrateData<CrateAmount>);
    registry.add<CrateResource>("CrateResource", &readCrateData<CrateResource>);
    registry.add<CrateResourceType>("CrateResourceType", &readCrateData<CrateResourceType>);
    registry.add<CrateTitle>("CrateTitle", &readCrateData<CrateTitle>);
    registry.add<CrateDescription>("CrateDescription", &readCrateData<CrateDescription>);
}

}  // namespace smokestack
