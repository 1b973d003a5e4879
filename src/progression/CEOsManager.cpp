/*
 * Owns the CEOs in play and answers which are locked, which are unlocked and which factory one
 * runs. Apply takes over the authored set-up, then OnAwake swaps each asset for its run-time copy
 * and connects the world code through WorldHooks. Lock state and assignments are not stored here:
 * they are worked out at each call from the CEOs' levels and from the ids the factories hold.
 * Unlocking a CEO is therefore just raising its level, and the handlers on its stat do the rest.
 */
#include "progression/CEOsManager.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/CEO.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

constexpr const char* kFirstCeoFlag = "firstCeo";

// Every factory built on a lot of the row, in lot order.
template <class Visit>
void forEachFactory(Visit visit) {
    // `visit` returns true to stop the walk and false to go on to the next factory.
    LotsContainer* container = LotsContainer::instance();
    if (!container) return;
    for (const auto& ref : container->lots) {
        Lot* lot = ref.get();
        Factory* factory = lot && lot->hasFactory ? lot->factory.get() : nullptr;
        if (factory && visit(*factory)) return;
    }
}

}  // namespace

// Has to come before OnAwake. makeCopies works through `ceos` a single time, so a list set after
// it would keep its authored CEOs uncopied.
void CEOsManager::Apply(const CEOsSettings& settings) {
    ceos = settings.ceos;
    ceoUnlockStat = settings.ceoUnlockStat;
    effects = settings.effects;
    unlockSeed = settings.unlockSeed;
}

CEOList CEOsManager::availableCEOs() const {
    CEOList out;
    for (const auto& ceo : ceos)
        if (ceo) out.push_back(ceo);
    return out;
}

CEOList CEOsManager::unlockableCEOs() const {
    CEOList out;
    for (const auto& ceo : ceos)
        if (ceo && !ceo->isUnlocked()) out.push_back(ceo);
    return out;
}

CEOList CEOsManager::unlockedCEOs() const {
    CEOList out;
    for (const auto& ceo : ceos)
        if (ceo && ceo->isUnlocked()) out.push_back(ceo);
    return out;
}

std::shared_ptr<CEO> CEOsManager::FindCEO(const std::string& id) const {
    for (const auto& ceo : ceos)
        if (ceo && ceo->id == id) return ceo;
    return nullptr;
}

CEO* CEOsManager::GetCEO(const std::string& id) const {
    return FindCEO(id).get();
}

Factory* CEOsManager::GetCEOFactory(const std::string& ceoId) const {
    if (ceoId.empty()) return nullptr;  // a factory without a CEO stores ""
    Factory* found = nullptr;
    forEachFactory([&](Factory& factory) {
        if (factory.currentCEOId() != ceoId) return false;
        found = &factory;
        return true;
    });
    return found;
}

IEffectReversible* CEOsManager::GetEffect(const std::string& key) const {
    if (!effects) return nullptr;
    auto it = effects->find(key);
    return it == effects->end() ? nullptr : it->second.get();
}

void CEOsManager::UnlockRandomCEO() {
    CEOList locked = unlockableCEOs();
    if (locked.empty()) {
        eng::log::error("UnlockRandomCEO: every CEO is unlocked already");
        return;
    }
    const int unlocked = static_cast<int>(unlockedCEOs().size());
    eng::Random& random = eng::random();
    // Seeding from the count makes the draw repeatable: with 3 unlocked and an unlockSeed of 100
    // the seed is 103, so reloading the same state picks the same CEO. The next unlock uses 104.
    random.initState(unlocked + unlockSeed);
    std::vector<std::pair<float, std::shared_ptr<CEO>>> keyed;
    keyed.reserve(locked.size());
    for (auto& ceo : locked)
        keyed.emplace_back(random.value(), ceo);
    // The lowest draw wins. Draws of 0.7, 0.2 and 0.5 choose the second locked CEO, and equal
    // draws keep the list's order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    CEO& chosen = *keyed.front().second;
    if (chosen.upgradeStat) chosen.upgradeStat->SetLevel(chosen.upgradeStat->Level() + 1);
    if (!world_calls::tutorialFlag(kFirstCeoFlag)) world_calls::setTutorialFlag(kFirstCeoFlag);
}

void CEOsManager::LogCEOUpgrade(CEO& ceo) {
    const int level = ceo.upgradeStat ? ceo.upgradeStat->Level() : 0;
    if (level == 1)
        world_calls::logEvent("CEOUnlock", {{"CEOId", ceo.id}, {"CEOName", ceo.ceoName}});
    world_calls::logEvent(
        "CEOUpgrade",
        {{"CEOId", ceo.id}, {"CEOName", ceo.ceoName}, {"CEOLevel", static_cast<double>(level)}});
}

std::shared_ptr<CEO> CEOsManager::runTimeCopy(const std::shared_ptr<CEO>& authored) {
    const content::AssetRecord* record = content ? content->record(authored->name) : nullptr;
    // The record found by name must hold this very object; otherwise the copy could be of another
    // asset, so the CEO is used as it is.
    if (!record || record->object.get() != authored.get()) return authored;
    // The error list may hold older entries. With 2 before the copy and 3 after it, only faults[2]
    // is logged.
    const std::size_t faultsBefore = content->errors().size();
    auto copies =
        content->copyAssets({authored->name}, [](const content::AssetRecord& r) { return r.name; });
    const auto& faults = content->errors();
    for (std::size_t i = faultsBefore; i < faults.size(); ++i)
        eng::log::errorf("Copy of CEO {0}: {1}", authored->name, faults[i].toString());
    auto copy = std::dynamic_pointer_cast<CEO>(copies[authored->name]);
    // After a failed copy the authored object itself goes into play.
    return copy ? copy : authored;
}

void CEOsManager::makeCopies() {
    if (copied_) return;
    copied_ = true;
    auto life = lifeToken();
    for (std::size_t i = 0; i < ceos.size(); ++i) {
        // An empty entry is skipped but keeps its position. In the list A, null, B, the CEO B gets
        // index 2 and so reads row 2 of its data table.
        if (!ceos[i]) continue;
        std::shared_ptr<CEO> copy = runTimeCopy(ceos[i]);
        copy->name = ceos[i]->name;
        copy->Init(static_cast<int>(i));
        if (copy->upgradeStat) {
            // A plain pointer, because a shared one held by the CEO's own stat would form a cycle
            // and keep the CEO alive.
            CEO* subscribed = copy.get();
            copy->upgradeStat->OnValueChanged().add([this, life, subscribed] {
                if (life->alive) LogCEOUpgrade(*subscribed);
            });
        }
        ceos[i] = std::move(copy);
    }
}

void CEOsManager::installHooks() {
    WorldHooks::findCEO = [](const std::string& id) -> CEO* {
        CEOsManager* manager = CEOsManager::instance();
        return manager ? manager->GetCEO(id) : nullptr;
    };
    WorldHooks::endCEOActive = [](CEO& ceo) { ceo.UnactivateActive(); };
    WorldHooks::ceoBodySprite = [](CEO& ceo) { return ceo.body(); };
}

void CEOsManager::OnAwake() {
    // The copies come first, so that the hooks and the factory heads find CEOs that Init has set
    // up.
    makeCopies();
    installHooks();
    // Factories set up before the managers were there show their CEO now.
    forEachFactory([](Factory& factory) {
        factory.UpdateCEOHead();
        return false;
    });
}

void CEOsManager::OnDestroy() {
    // Others may still share a copy after the manager is gone; Retire stops its timer and level
    // handlers from acting.
    for (const auto& ceo : ceos)
        if (ceo) ceo->Retire();
    MonoSingleton<CEOsManager>::OnDestroy();
}

}  // namespace smokestack
