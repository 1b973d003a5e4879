/*
 * Builds a timeline of a play session by polling: each frame it compares the world with the counts
 * it kept and turns increases into events, samples and curve points. Applied effects and mission
 * claims come in through handlers instead and feed the gaps and the labels of diamond flows. Awake
 * must run before Start, because it sets the zero of both clocks and the ad baselines. Update must
 * follow the automatic player's, so that an action meets the diamond change of its own frame.
 */
#include "app/autoplay/PacingRecorder.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/FactoryGates.h"
#include "app/autoplay/IdleAutoPlayer.h"
#include "app/autoplay/RewardActions.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/UtcClock.h"
#include "persistence/DataManager.h"
#include "progression/AgesManager.h"
#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "progression/MissionsManager.h"
#include "rewards/BoostShopData.h"
#include "rewards/BoostShopPopup.h"
#include "rewards/CrateSpawnManager.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/StorageEffects.h"
#include "world/controls/ProfitSpeedStatus.h"

namespace smokestack {

std::string PacingEvent::Name() const {
    // An age that is not positive drops the prefix, giving "lot 2 built" and not "age 1 lot 2
    // built".
    const std::string agePart = age > 0 ? eng::format("age {0} ", age) : std::string();
    const std::string lotPart = agePart + eng::format("lot {0} ", lot);
    switch (kind) {
        case Kind::FirstFloorUpgrade:
            return agePart + "first floor upgrade";
        case Kind::FactoryBuilt:
            return lotPart + "built";
        case Kind::Floor:
            return lotPart + eng::format("floor {0}", number);
        case Kind::Permit:
            return lotPart + eng::format("permit {0}", number);
        case Kind::LotBought:
            return lotPart + "bought";
        case Kind::FactoryComplete:
            return lotPart + "complete";
        case Kind::AgeComplete:
            return eng::format("age {0} complete", age);
        case Kind::NewAge:
            return eng::format("age {0} started", number);
        case Kind::MissionClaimed:
            return number == 1 ? std::string("first mission claimed")
                               : eng::format("mission {0} claimed", number);
        case Kind::Interstitial:
            return number == 1 ? std::string("first interstitial")
                               : eng::format("interstitial {0}", number);
        case Kind::RewardedVideo:
            return number == 1 ? std::string("first rewarded video")
                               : eng::format("rewarded video {0}", number);
        case Kind::CEOUnlocked:
            return eng::format("{0}CEO {1} unlocked", agePart, number);
        case Kind::BoostAffordable:
            return "first boost affordable";
        case Kind::BoostBought:
            return "first boost bought";
    }
    return {};
}

Resource* PacingRecorder::moneyResource() const {
    if (money) return money.get();
    ResourcesManager* resources = ResourcesManager::instance();
    return resources ? resources->money.get() : nullptr;
}

Resource* PacingRecorder::diamondsResource() const {
    if (diamonds) return diamonds.get();
    ResourcesManager* resources = ResourcesManager::instance();
    return resources ? resources->diamonds.get() : nullptr;
}

double PacingRecorder::now() const {
    return eng::time().timeAsDouble() - start_;
}

double PacingRecorder::elapsed() const {
    return now();
}

double PacingRecorder::wallElapsed() const {
    return eng::UtcClock::secondsBetween(wallStart_, eng::clock().nowTicks());
}

void PacingRecorder::AddWallPoint() {
    Resource* m = moneyResource();
    wallCurve_.emplace_back(wallElapsed(), m ? m->earned() : 0);
}

// One point at leaving and one at returning bracket the absence, so earnings made meanwhile show
// as the step between them.
void PacingRecorder::RecordLeave() {
    AddWallPoint();
}

void PacingRecorder::RecordReturn(PacingReturn back) {
    back.wallSeconds = wallElapsed();
    returns_.push_back(back);
    AddWallPoint();
}

double PacingRecorder::ceoActiveUptime() const {
    // Measured in CEO-seconds: two unlocked CEOs, one of them active, add 20 and 10 over 10
    // seconds, which gives 0.5.
    return ceoUnlockedSeconds_ > 0 ? ceoActiveSeconds_ / ceoUnlockedSeconds_ : 0;
}

// The age must match exactly, while a negative lot or number matches anything. The earliest
// recorded match wins, and null means none.
const PacingEvent* PacingRecorder::Find(PacingEvent::Kind kind, int lot, int number,
                                        int age) const {
    for (const auto& e : events_)
        if (e.kind == kind && e.age == age && (lot < 0 || e.lot == lot) &&
            (number < 0 || e.number == number))
            return &e;
    return nullptr;
}

void PacingRecorder::Awake() {
    start_ = eng::time().timeAsDouble();
    wallStart_ = eng::clock().nowTicks();
    // The saved counters may already be above zero, so ObserveAds subtracts these baselines.
    interCountAtStart_ = DataManager::saveData.interCount;
    videoCountAtStart_ = DataManager::saveData.rewardedVideoCount;
}

void PacingRecorder::Start() {
    // A width not set beforehand becomes the longest list of any age, so lists of 5, 7 and 6 give
    // 7 columns.
    if (lotColumns <= 0)
        if (FactoriesManager* catalogue = FactoriesManager::instance())
            for (const auto& list : catalogue->agesFactories)
                lotColumns = std::max(lotColumns, static_cast<int>(list.size()));
    if (IdleAutoPlayer* player = IdleAutoPlayer::instance()) {
        // The handler holds this as a bare pointer, so it checks the life token before using it.
        auto life = lifeToken();
        actionHandler_ = player->OnEffectApplied.add([life, this](IEffect& effect) {
            if (life->alive) RecordAction(effect);
        });
    }
    if (MissionsManager* missions = MissionsManager::instance()) {
        auto life = lifeToken();
        claimHandler_ = missions->OnMissionClaimed.add([life, this](const std::string&, double) {
            if (life->alive) RecordMissionClaim();
        });
    }
    // The age and the diamonds are read before the first Observe, or the starting state would be
    // recorded as a new age and the starting balance as a diamond flow.
    if (AgesManager* ages = AgesManager::instance()) age_ = ages->CurrentAgeNumber();
    if (Resource* d = diamondsResource()) lastDiamonds_ = d->value();
    Observe();
}

void PacingRecorder::OnDestroy() {
    if (IdleAutoPlayer* player = IdleAutoPlayer::instance())
        player->OnEffectApplied.remove(actionHandler_);
    if (MissionsManager* missions = MissionsManager::instance())
        missions->OnMissionClaimed.remove(claimHandler_);
}

PacingGap PacingRecorder::longestClaimGap() const {
    PacingGap gap = longestClaimGap_;
    // The gap still open counts too, cut at the window's end: with a window of 600, the last claim
    // at 400 and now at 900, it is 200 seconds.
    const double end = std::min(now(), claimGapWindowSeconds);
    if (end - lastClaim_ > gap.seconds) gap = {end - lastClaim_, lastClaim_, end};
    return gap;
}

void PacingRecorder::RecordMissionClaim() {
    const double t = now();
    if (t <= claimGapWindowSeconds && t - lastClaim_ > longestClaimGap_.seconds)
        longestClaimGap_ = {t - lastClaim_, lastClaim_, t};
    lastClaim_ = t;
    Add(PacingEvent::Kind::MissionClaimed, -1, ++missionsClaimed_);
}

void PacingRecorder::RecordAction(IEffect& effect) {
    const PacingLabel* label = effect.GetSubEffect<PacingLabel>();
    // Kept for ObserveRewards, which books this frame's diamond change under it.
    actionLabel_ = label ? label->label : std::string();
    // The action may have been a floor upgrade, so the next look does not wait out its one-second
    // pace.
    floorsDue_ = true;
    if (!boostBoughtSeen_ && effect.GetSubEffect<BuyShopOffer>()) {
        boostBoughtSeen_ = true;
        Add(PacingEvent::Kind::BoostBought, -1, 0);
    }
    // Collecting storage neither ends the running gap nor starts a new one.
    if (effect.GetSubEffect<FactoryCollectStorage>() || effect.GetSubEffect<CollectAllStorages>())
        return;
    const double t = now();
    if (lastAction_ >= 0 && t <= gapWindowSeconds) {
        // Waiting on a building or zoning timer is not idleness: actions at 100 and 160 with 45
        // seconds of waiting between them leave a gap of 15.
        const double gap = t - lastAction_ - waitSinceAction_;
        if (gap > longestGap_.seconds) longestGap_ = {gap, lastAction_, t};
    }
    lastAction_ = t;
    waitSinceAction_ = 0;
}

void PacingRecorder::Update() {
    LotSelector* selector = LotSelector::instance();
    // The factory in view alone counts; a wait elsewhere does not shorten the gap.
    if (Factory* current = selector ? selector->CurrentFactory() : nullptr)
        if (factoryWaiting(*current)) waitSinceAction_ += eng::time().deltaTime();
    ObserveCEOs(eng::time().deltaTime());
    ObserveRewards();
    Observe();
}

void PacingRecorder::ObserveCEOs(double deltaTime) {
    CEOsManager* manager = CEOsManager::instance();
    if (!manager) return;
    sawCEOs_ = true;
    int unlocked = 0, active = 0;
    for (const auto& ceo : manager->ceos) {
        if (!ceo || !ceo->isUnlocked()) continue;
        ++unlocked;
        if (ceo->isActivated()) ++active;
    }
    ceoUnlockedSeconds_ += unlocked * deltaTime;
    ceoActiveSeconds_ += active * deltaTime;
    // Several unlocks in one frame get an event each: from 2 to 4 gives numbers 3 and 4. Keeping
    // the maximum afterwards means a count that drops and rises again repeats no number.
    for (int n = ceosUnlocked_ + 1; n <= unlocked; ++n)
        Add(PacingEvent::Kind::CEOUnlocked, -1, n);
    ceosUnlocked_ = std::max(ceosUnlocked_, unlocked);
}

int PacingRecorder::cratesSpawned() const {
    const CrateSpawnManager* spawner = CrateSpawnManager::instance();
    return spawner ? spawner->cratesSpawned() : 0;
}

int PacingRecorder::cratesCaught() const {
    const CrateSpawnManager* spawner = CrateSpawnManager::instance();
    return spawner ? spawner->cratesCaught() : 0;
}

void PacingRecorder::CountDiamonds(const std::string& label, double delta) {
    // A change without a labelled action goes under "other". Spending is stored as a positive
    // amount, so a delta of -30 adds 30 to spent.
    const std::string name = label.empty() ? "other" : label;
    auto flow = std::find_if(diamondFlows_.begin(), diamondFlows_.end(),
                             [&](const DiamondFlow& f) { return f.label == name; });
    if (flow == diamondFlows_.end()) flow = diamondFlows_.insert(diamondFlows_.end(), {name});
    (delta > 0 ? flow->earned : flow->spent) += std::abs(delta);
}

void PacingRecorder::ObserveRewards() {
    if (const ProfitSpeedStatus* status = ProfitSpeedStatus::instance();
        status && status->timeRemaningValue > 0)
        boostSeconds_ += eng::time().deltaTime();
    Resource* d = diamondsResource();
    const double diamonds = d ? d->value() : 0;
    // One action a frame, applied before this update: what moved the diamonds this frame.
    if (diamonds != lastDiamonds_) CountDiamonds(actionLabel_, diamonds - lastDiamonds_);
    lastDiamonds_ = diamonds;
    // Cleared even when the diamonds did not move, so that the label cannot claim a later frame's
    // change.
    actionLabel_.clear();
    if (boostAffordableSeen_) return;
    const BoostShopPopup* shop = BoostShopPopup::instance();
    // Without a shop or its data this is 0, which the test below takes as unknown and not as free.
    const double cheapest = shop && shop->purchases ? shop->purchases->CheapestProfitBoost() : 0;
    // What a player who kept every diamond could buy: the automatic player spends them on
    // cheaper things (managers, rungs) as soon as it can, so its balance says little.
    if (cheapest > 0 && d && d->earned() >= cheapest) {
        boostAffordableSeen_ = true;
        Add(PacingEvent::Kind::BoostAffordable, -1, 0);
    }
}

// The times, age and money are those of the moment of detection, so age_ must be current before
// the call, and events found in one pass carry the same money total.
void PacingRecorder::Add(PacingEvent::Kind kind, int lot, int number) {
    PacingEvent e;
    e.kind = kind;
    e.seconds = now();
    e.age = age_;
    e.lot = lot;
    e.number = number;
    e.wallSeconds = wallElapsed();
    if (Resource* m = moneyResource()) e.moneyEarned = m->earned();
    events_.push_back(e);
}

// Remembers each floor's level at first sight and reports the first rise. A pass walks every floor
// of every built lot, so it runs after an action or else about once a second.
void PacingRecorder::FindFirstFloorUpgrade() {
    const double t = now();
    if (!floorsDue_ && t < nextFloorLook_) return;
    floorsDue_ = false;
    nextFloorLook_ = t + 1.0;
    LotsContainer* container = LotsContainer::instance();
    if (!container) return;
    for (const auto& ref : container->lots) {
        Lot* lot = ref.get();
        if (!lot || !lot->hasFactory || !lot->factory) continue;
        for (const auto& floorRef : lot->factory->floors) {
            Floor* floor = floorRef.get();
            if (!floor || !floor->floorStat) continue;
            // The stat's address is only a key for comparison. A floor first seen at level 4 is
            // stored without an event; level 5 on a later pass is the upgrade.
            const void* stat = floor->floorStat.get();
            const int level = floor->floorStat->Level();
            auto seen = std::find_if(floorLevels_.begin(), floorLevels_.end(),
                                     [stat](const auto& entry) { return entry.first == stat; });
            if (seen == floorLevels_.end()) {
                floorLevels_.emplace_back(stat, level);
            } else if (level > seen->second) {
                upgradeFound_ = true;
                floorLevels_.clear();
                Add(PacingEvent::Kind::FirstFloorUpgrade, lot->lotIndex, level);
                return;
            }
        }
    }
}

void PacingRecorder::Observe() {
    if (AgesManager* ages = AgesManager::instance()) {
        const int age = ages->CurrentAgeNumber();
        if (age != age_) {
            age_ = age;
            // The per-lot state must go before the row is read below, or the new age's lots would
            // be compared with the old ones'.
            lots_.clear();
            lotsSeen_ = false;
            ageCompleteReported_ = false;
            upgradeFound_ = false;
            floorLevels_.clear();
            floorsDue_ = true;
            Add(PacingEvent::Kind::NewAge, -1, age);
        }
    }
    LotsContainer* container = LotsContainer::instance();
    if (container) {
        const int lotCount = container->LotCount();
        if (static_cast<int>(lots_.size()) < lotCount) lots_.resize(lotCount);
        const int bought = std::min(container->lotsCount(), lotCount);
        // The lots owned when the record starts, or after the row is reset, are not purchases.
        if (!lotsSeen_) lotsBought_ = bought;
        lotsSeen_ = true;
        // The old count is also the index of the first new lot: going from 2 to 4 records lots 2
        // and 3 with numbers 3 and 4.
        for (int i = lotsBought_; i < bought; ++i)
            Add(PacingEvent::Kind::LotBought, i, i + 1);
        lotsBought_ = bought;

        int complete = 0;
        for (int i = 0; i < lotCount; ++i) {
            Lot* lot = container->GetLot(i);
            LotState& state = lots_[i];
            Factory* f = lot && lot->hasFactory ? lot->factory.get() : nullptr;
            if (!f) {
                // Forgetting an emptied lot lets a factory built there later be recorded from its
                // start.
                state = LotState{};
                continue;
            }
            if (!state.built) {
                state.built = true;
                // The first floor belongs to the built event, so a factory first seen with 3
                // floors records built, floor 2 and floor 3.
                state.floors = 1;
                Add(PacingEvent::Kind::FactoryBuilt, i, 1);
            }
            const int floors = f->floorCount();
            for (int n = state.floors + 1; n <= floors; ++n)
                Add(PacingEvent::Kind::Floor, i, n);
            state.floors = std::max(state.floors, floors);
            const int permits =
                f->zoningLevelsRequested ? static_cast<int>(f->zoningLevelsRequested->Value()) : 0;
            for (int n = state.permits + 1; n <= permits; ++n)
                Add(PacingEvent::Kind::Permit, i, n);
            state.permits = std::max(state.permits, permits);
            if (f->IsComplete()) {
                ++complete;
                if (!state.complete) Add(PacingEvent::Kind::FactoryComplete, i, floors);
                state.complete = true;
            }
        }
        // An empty row would otherwise pass as complete, with 0 of 0 lots.
        if (!ageCompleteReported_ && lotCount > 0 && complete == lotCount) {
            ageCompleteReported_ = true;
            Add(PacingEvent::Kind::AgeComplete, -1, age_);
        }
    }
    if (!upgradeFound_) FindFirstFloorUpgrade();
    ObserveAds();
    const double t = now();
    // The tolerance accepts a time that rounding left just short of the minute. A long frame takes
    // every minute it passed with the present values: with minute 1 due, a time of 185 seconds
    // takes 1, 2 and 3.
    while (t + 1e-9 >= nextMinute_ * 60.0)
        TakeSample(nextMinute_++);
    if (t + 1e-9 >= nextCurvePoint_) {
        Resource* m = moneyResource();
        curve_.emplace_back(t, m ? m->earned() : 0);
        AddWallPoint();
        // One point is stored however many steps went by: with a step of 10 and 20 due, a frame at
        // 47 moves the mark to 50. The lower bound of 1e-3 keeps a zero or negative step from
        // looping forever.
        while (nextCurvePoint_ <= t + 1e-9)
            nextCurvePoint_ += std::max(curveStepSeconds, 1e-3);
    }
}

void PacingRecorder::ObserveAds() {
    const int shown = DataManager::saveData.interCount - interCountAtStart_;
    // With 7 at the start and 9 now, shown is 2, and the events are numbered 1 and 2 within this
    // record.
    for (int n = interstitials_ + 1; n <= shown; ++n)
        Add(PacingEvent::Kind::Interstitial, -1, n);
    interstitials_ = std::max(interstitials_, shown);
    const int watched = DataManager::saveData.rewardedVideoCount - videoCountAtStart_;
    for (int n = videos_ + 1; n <= watched; ++n)
        Add(PacingEvent::Kind::RewardedVideo, -1, n);
    videos_ = std::max(videos_, watched);
}

void PacingRecorder::TakeSample(int minute) {
    PacingSample s;
    s.minute = minute;
    if (Resource* m = moneyResource()) {
        s.money = m->value();
        s.moneyEarned = m->earned();
    }
    if (Resource* d = diamondsResource()) {
        s.diamonds = d->value();
        s.diamondsEarned = d->earned();
        // The spent total is read from a Consumable; with another kind of resource the field keeps
        // its default.
        if (auto* spendable = dynamic_cast<Consumable*>(d))
            s.diamondsSpent = spendable->totalConsumed();
    }
    s.missionsClaimed = missionsClaimed_;
    // A common width keeps samples comparable, with 0 for a lot without a factory; a lot past that
    // width lengthens this sample's row alone.
    s.floors.assign(std::max(lotColumns, 0), 0);
    if (LotsContainer* container = LotsContainer::instance()) {
        s.lotsBought = container->lotsCount();
        for (int i = 0; i < container->LotCount(); ++i) {
            Lot* lot = container->GetLot(i);
            Factory* f = lot && lot->hasFactory ? lot->factory.get() : nullptr;
            if (!f) continue;
            if (i >= static_cast<int>(s.floors.size())) s.floors.resize(i + 1, 0);
            s.floors[i] = f->floorCount();
            if (f->IsComplete()) ++s.factoriesComplete;
        }
    }
    s.age = age_;
    // These counters are as fresh as the last ObserveAds, which is why Observe calls it before
    // taking samples.
    s.interstitials = interstitials_;
    s.videos = videos_;
    if (CEOsManager* manager = CEOsManager::instance())
        for (const auto& ceo : manager->ceos)
            if (ceo && ceo->isUnlocked()) {
                ++s.ceosUnlocked;
                if (ceo->isActivated()) ++s.ceosActive;
            }
    samples_.push_back(std::move(s));
}

}  // namespace smokestack
