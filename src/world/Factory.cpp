/*
 * Runs one factory on a lot: its floors, building permits, stored earnings, video offer and CEO
 * slot. Init() first replaces the shared stats by copies with per-lot keys and then listens to
 * them; InitFactory() supplies the products and builds the floors. From then on changes to the
 * stats lead to UpdateFloorCount(), which brings floors and signs in line with the stored numbers.
 * Advance() moves earnings into storage and, with auto-collect on, from there into money. Handlers
 * are tied to a life token, because the stats and the money can outlive the factory.
 */
#include "world/Factory.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "core/GameManager.h"
#include "core/IdleManager.h"
#include "core/SoundCues.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/DataManager.h"
#include "persistence/StoredRange.h"
#include "progression/AgesManager.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"
#include "world/FactoriesManager.h"
#include "world/FactoryData.h"
#include "world/FactoryIncrementalStat.h"
#include "world/FactoryTemplate.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/SelfAccessors.h"
#include "world/StorageContainer.h"
#include "world/Switches.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

int currentAgeNumber() {
    AgesManager* ages = AgesManager::instance();
    return ages ? ages->CurrentAgeNumber() : 0;
}

void setLocalY(eng::GameObject& object, float y) {
    eng::Vec3 p = object.transform().localPosition();
    p.y = y;
    object.transform().setLocalPosition(p);
}

// One field that Init replaces by a per-lot copy.
struct CopySlot {
    // The asset the field held when the slot was made; null marks an empty field, which gets no
    // copy.
    Asset* original = nullptr;
    // Whether a change of the copy also raises the factory's OnValueChanged.
    bool subscribe = false;
    // Takes a copy made from content; false when it is not of the field's kind.
    std::function<bool(const std::shared_ptr<Authored>&)> assign;
    // Makes a plain copy with the per-lot key.
    std::function<void()> plainCopy;
    // This and owner look at the field when called, so after the copying they give the copy and
    // not the original.
    std::function<Handlers*()> handlers;
    std::function<std::shared_ptr<void>()> owner;
};

// The functions refer to the field itself, so a slot must not outlive the factory that owns it;
// makeCopies() keeps its slots local. The suffix is captured by value.
template <class T>
CopySlot slotFor(std::shared_ptr<T>& field, bool subscribe, const std::string& suffix) {
    CopySlot slot;
    slot.original = field.get();
    slot.subscribe = subscribe;
    slot.assign = [&field](const std::shared_ptr<Authored>& made) {
        // On a mismatch the field is left untouched, so the caller can still fall back to
        // plainCopy.
        auto typed = std::dynamic_pointer_cast<T>(made);
        if (!typed) return false;
        field = typed;
        return true;
    };
    slot.plainCopy = [&field, suffix] {
        auto copy = std::make_shared<T>(*field);
        copy->preferencesKey = field->preferencesKey + suffix;
        field = copy;
    };
    slot.handlers = [&field]() -> Handlers* { return field ? &field->OnValueChanged() : nullptr; };
    slot.owner = [&field]() -> std::shared_ptr<void> { return field; };
    return slot;
}

}  // namespace

// ---- properties ----------------------------------------------------------------------------

int Factory::floorCount() const {
    if (!floorCountStat) return 0;
    // The count builds floors: whatever the stored level and multipliers say, never more than
    // the stat's highest level.
    const int count = WholeNumber(floorCountStat->Value());
    // Without a highest level, or with one that is NaN, the count has no upper bound except the
    // range of int.
    int highest = std::numeric_limits<int>::max();
    if (floorCountStat->maxLevel) {
        const double top = floorCountStat->maxLevel->Value();
        // A negative highest level becomes 0, so the upper bound cannot fall below the lower one.
        if (!std::isnan(top)) highest = std::max(WholeNumber(top), 0);
    }
    return clampStored([&] { return floorCountStat->preferencesKey + " floor count"; }, count, 0,
                       highest);
}

// Searches from the top down and passes over references whose floor is gone.
Floor* Factory::LastUnlockedFloor() const {
    for (auto it = floors.rbegin(); it != floors.rend(); ++it)
        if (Floor* f = it->get()) return f;
    return nullptr;
}

// Follows the stored floor count, not the floors built so far, so it can be asked before they
// exist.
float Factory::TotalHeight() const {
    return floorCount() * FLOOR_HEIGHT + GROUND_FLOOR_HEIGHT + TOP_FLOOR_HEIGHT;
}

Lot* Factory::lot() const {
    // Looked up on first use and again whenever the kept reference is empty.
    if (!lot_) lot_ = eng::Ref<Lot>(gameObject().getComponentInParent<Lot>(true));
    return lot_.get();
}

int Factory::lotIndex() const {
    Lot* l = lot();
    return l ? l->lotIndex : 0;
}

int Factory::overallLotIndex() const {
    Lot* l = lot();
    return l ? l->overallLotIndex : 0;
}

std::string Factory::currentCEOKey() const {
    return std::string(CURRENT_CEO_KEY) + "_" + std::to_string(lotIndex());
}

const std::string& Factory::currentCEOId() {
    const std::string key = currentCEOKey();
    // The key contains the lot index, so the stored value is made again if the factory finds
    // itself on another lot.
    if (!currentCEOId_ || currentCEOId_->key() != key)
        currentCEOId_ = std::make_unique<PersistentString>(key, "");
    return currentCEOId_->value();
}

CEO* Factory::currentCEO() {
    return world_calls::findCEO(currentCEOId());
}

Consumable* Factory::moneyResource() const {
    if (money) return money.get();
    ResourcesManager* resources = ResourcesManager::instance();
    return resources ? resources->money.get() : nullptr;
}

// ---- creation and per-lot copies -------------------------------------------------------------

void Factory::Awake() {
    ensureCreated();
}

// Called from both Awake() and Init(), whichever comes first; the flag keeps the handlers from
// being added twice.
void Factory::ensureCreated() {
    if (created_) return;
    created_ = true;
    // The token is checked before this is used, as the handler does not keep the factory alive.
    OnUpgrade.add([life = lifeToken(), this] {
        if (life->alive) CheckUpgrade();
    });
    destroyFloors();
    std::shared_ptr<Consumable> currency = money;
    if (!currency)
        if (ResourcesManager* resources = ResourcesManager::instance()) currency = resources->money;
    // A change in money can bring the next floor within reach of the video offer.
    if (currency)
        subscriptions_.add(currency, currency->OnValueChanged, lifeToken(),
                           [this] { CheckRVFloor(); });
}

void Factory::OnDestroy() {
    subscriptions_.clear();
}

// Gives the lot its own stats: the suffix, such as "_3" for lot 3, is added to the preferences
// keys so that lots do not share stored levels. Fields that are content assets are copied from
// content in one go; the rest, and those whose copy fails, are copied directly.
void Factory::makeCopies() {
    const std::string suffix = "_" + std::to_string(lotIndex());
    std::vector<CopySlot> slots;
    slots.push_back(slotFor(floorCountStat, true, suffix));
    slots.push_back(slotFor(storageValue, false, suffix));
    slots.push_back(slotFor(storageFilling, false, suffix));
    slots.push_back(slotFor(globalMultiplierStat, true, suffix));
    slots.push_back(slotFor(zoningLevelsRequested, true, suffix));
    slots.push_back(slotFor(zoningWaiting, false, suffix));
    slots.push_back(slotFor(speedMultiplier, true, suffix));
    slots.push_back(slotFor(pricesMultiplier, true, suffix));
    slots.push_back(slotFor(costsMultiplier, true, suffix));
    slots.push_back(slotFor(storageCollectStat, true, suffix));

    // Copies from content, read again together so that they refer to each other.
    std::map<std::string, std::shared_ptr<Authored>> made;
    if (content) {
        std::vector<std::string> names;
        for (const CopySlot& slot : slots)
            if (slot.original && isContentAsset(*slot.original))
                names.push_back(slot.original->name);
        // The error list may hold earlier entries, so only those added after this point are
        // logged.
        const std::size_t faultsBefore = content->errors().size();
        made = content->copyAssets(names, [&suffix](const content::AssetRecord& record) {
            auto* asset = dynamic_cast<Asset*>(record.object.get());
            // An asset without a preferences key is given one made from its record name.
            std::string* key = asset ? asset->PreferencesKeyField() : nullptr;
            return (key ? *key : record.name) + suffix;
        });
        const auto& faults = content->errors();
        for (std::size_t i = faultsBefore; i < faults.size(); ++i)
            eng::log::errorf("Factory copies of lot {0}: {1}", lotIndex(), faults[i].toString());
    }
    for (CopySlot& slot : slots) {
        if (!slot.original) continue;
        auto it = made.find(slot.original->name);
        // Covers a name that was not copied, an empty result and a copy of the wrong kind alike.
        if (it == made.end() || !it->second || !slot.assign(it->second)) slot.plainCopy();
    }
    // A separate pass after the copying, because the handlers must go on the copies and not on the
    // shared originals.
    for (CopySlot& slot : slots) {
        if (!slot.subscribe) continue;
        if (Handlers* h = slot.handlers()) joinCopy(slot.owner(), *h);
    }
}

// The name alone is not enough: the record must hold this very object, since a copy made at run
// time can carry the same name.
bool Factory::isContentAsset(const Asset& asset) const {
    const content::AssetRecord* record = content ? content->record(asset.name) : nullptr;
    return record && record->object.get() == dynamic_cast<const Authored*>(&asset);
}

// Passes a change of a copied stat on as a change of the factory.
void Factory::joinCopy(const std::shared_ptr<void>& owner, Handlers& list) {
    subscriptions_.add(owner, list, lifeToken(), [this] { OnValueChanged.raise(); });
}

// Null when the source is not the content's own object or no copy came out, so the caller has to
// provide for that.
std::shared_ptr<Authored> Factory::copyFromContent(const Asset& source, const std::string& key) {
    if (!isContentAsset(source)) return nullptr;
    const std::size_t faultsBefore = content->errors().size();
    auto copies =
        content->copyAssets({source.name}, [&key](const content::AssetRecord&) { return key; });
    const auto& faults = content->errors();
    for (std::size_t i = faultsBefore; i < faults.size(); ++i)
        eng::log::errorf("Factory copy of lot {0}: {1}", lotIndex(), faults[i].toString());
    auto it = copies.find(source.name);
    return it == copies.end() ? nullptr : it->second;
}

// Runs once. The copies come before SetFactory, the timers and the handlers, as these would
// otherwise attach to assets shared with other lots.
void Factory::Init() {
    ensureCreated();
    if (initialised_) return;
    initialised_ = true;
    // Called for its effect: it makes the stored CEO value for this lot.
    currentCEOId();
    UpdateCEOHead();
    makeCopies();
    if (storageCollectStat) storageCollectStat->SetFactory(this);
    // Lets the floor price formulas reach their factory as well.
    if (floorCountStat) floorCountStat->SetFactory(this);

    if (IdleManager* idle = IdleManager::instance()) {
        // The timers stop with the factory: a lot row rebuilt for the next age makes new copies
        // under the same keys, which must not be counted down twice.
        if (zoningWaiting) idle->AddUpdateable(UpdateableRef(zoningWaiting.get(), lifeToken()));
        if (storageFilling) idle->AddUpdateable(UpdateableRef(storageFilling.get(), lifeToken()));
    }

    auto life = lifeToken();
    // A second handler next to the one from makeCopies(): that one reports a change, this one
    // builds the floor.
    if (floorCountStat)
        subscriptions_.add(floorCountStat, floorCountStat->OnValueChanged(), life,
                           [this] { OnNewFloorUnlocked(); });
    if (zoningLevelsRequested)
        subscriptions_.add(zoningLevelsRequested, zoningLevelsRequested->OnValueChanged(), life,
                           [this] { UpdateFloorCount(); });
    if (zoningUnlockStat)
        subscriptions_.add(zoningUnlockStat, zoningUnlockStat->OnValueChanged(), life,
                           [this] { UpdateFloorCount(); });
    if (zoningWaiting)
        subscriptions_.add(zoningWaiting, zoningWaiting->OnValueChanged(), life,
                           [this] { UpdateFloorCount(); });

    // Registers the factory itself after its copies are in place, since Advance() works on them.
    if (IdleManager* idle = IdleManager::instance())
        idle->AddUpdateable(UpdateableRef(this, lifeToken()));

    // Leaves no floors behind; InitFactory() builds them once the products are known.
    destroyFloors();
}

void Factory::InitFactory(const std::shared_ptr<FactoryData>& data) {
    factoryData = data;
    if (data) {
        data->factory = eng::Ref<Factory>(this);
        // Set before UpdateFloorCount(), because addFloor() picks its product from this list.
        // Without data the earlier products stay.
        products = data->products;
    }
    UpdateFloorCount();
    storageCont_ = eng::Ref<StorageContainer>(
        storageContainer ? storageContainer->getComponent<StorageContainer>() : nullptr);
}

// ---- floors ----------------------------------------------------------------------------------

void Factory::setVisible(const eng::Ref<eng::GameObject>& object, bool visible) {
    // Touches the object only when its state differs, which spares needless activation; an empty
    // reference is ignored.
    if (eng::GameObject* o = object.get())
        if (o->activeSelf() != visible) o->setActive(visible);
}

// Removes the container's children that are floors and leaves other objects in it. The emptied
// list makes the next UpdateFloorCount() build again from floor 0.
void Factory::destroyFloors() {
    if (eng::GameObject* container = floorsContainer.get()) {
        std::vector<eng::GameObject*> children = container->children();
        for (eng::GameObject* child : children)
            if (child->getComponent<Floor>()) eng::scene().destroyImmediate(*child);
    }
    floors.clear();
}

void Factory::addFloor(int i) {
    eng::GameObject* container = floorsContainer.get();
    if (!container || !floorTemplate) return;
    eng::GameObject& object = eng::scene().instantiate(*floorTemplate, container);
    Floor* floor = object.getComponent<Floor>();
    if (!floor) {
        // A template without a floor component is removed again and the list does not grow, so the
        // next update tries this floor once more.
        eng::log::errorf("The floor template {0} has no floor", floorTemplate->name);
        eng::scene().destroyImmediate(object);
        return;
    }
    floor->tutorial = DataManager::showFingerTap;
    // Floor 0 stands on top of the ground floor, and floor 2 stands two floor heights above that.
    object.transform().setLocalPosition({0, i * FLOOR_HEIGHT + GROUND_FLOOR_HEIGHT, 0});
    floors.push_back(eng::Ref<Floor>(floor));
    floor->Init(GetProduct(i));
    if (floor->floorStat) {
        auto life = lifeToken();
        // The stat may outlive the factory, so the token is checked before the factory is used.
        floor->floorStat->OnValueChanged().add([life, this] {
            if (!life->alive) return;
            OnValueChanged.raise();
            OnUpgrade.raise();
        });
    }
}

// Safe to repeat: it adds the missing floors and sets the signs from the current numbers. It does
// nothing until the lot has a factory index of 0 or more. Outside the building wait floors are not
// taken away, even if the count has dropped.
void Factory::UpdateFloorCount() {
    Lot* l = lot();
    if (!l || l->FactoryIndex() < 0) return;
    const int count = floorCount();
    const bool waiting = zoningWaiting && zoningWaiting->Value() > 0;

    // A wait with a single floor is the construction of the building; with more floors it is a
    // permit wait, which keeps the floors and shows only the barrier.
    if (count == 1 && waiting) {
        // Building wait: no floors, no storage room, the barrier with the waiting sign.
        destroyFloors();
        setVisible(storageContainer, false);
        if (eng::GameObject* top = topFloorContainer.get()) setLocalY(*top, -100);
        if (eng::GameObject* ceiling = ceilingContainer.get()) setLocalY(*ceiling, 1);
        setVisible(zoningLimitGO, true);
        setVisible(zoningWaitingGO, true);
        setVisible(zoningLockedGO, false);
        setVisible(newFloorBtnGO, false);
    } else {
        setVisible(storageContainer, true);
        // Starts at the number already built: with 3 floors and a count of 5 it adds floors 3 and
        // 4.
        for (int i = static_cast<int>(floors.size()); i < count; ++i)
            addFloor(i);

        if (world_switches::newFeatures()) {
            if (floors.size() <= 2 && !world_calls::workerRecordFloorExists(lotIndex(), 0))
                if (Floor* first = GetFloor(0)) first->SetHasWorker(false);
            if (floors.empty()) {
                SetVideosToWatchToUnlockNewFloor(2);
                SetShowRVButton(false);
            }
        }

        if (eng::GameObject* top = topFloorContainer.get())
            setLocalY(*top, count * FLOOR_HEIGHT + GROUND_FLOOR_HEIGHT);
        if (eng::GameObject* ceiling = ceilingContainer.get()) setLocalY(*ceiling, TotalHeight());

        if (floorCountStat && floorCountStat->HasReachedMaxLevel()) {
            setVisible(zoningLimitGO, false);
            setVisible(newFloorBtnGO, false);
        } else {
            const double permits = zoningLevelsRequested ? zoningLevelsRequested->Value() : 0;
            // Permits fall due at multiples of ZONING_FLOOR_COUNT. If that were 5, a count of 10
            // would need 10 / 5 = 2 permits, so 1 permit blocks and 2 do not; a count of 12 is not
            // checked. A count of 0 needs none.
            const bool permitNeeded = count % ZONING_FLOOR_COUNT == 0 &&
                                      permits < static_cast<double>(count / ZONING_FLOOR_COUNT);
            setVisible(zoningLimitGO, waiting || permitNeeded);
            setVisible(zoningLockedGO, permitNeeded);
            setVisible(zoningWaitingGO, waiting);
            setVisible(newFloorBtnGO, !waiting && !permitNeeded);
        }
        if (factoryData) factoryData->UpdateMaxFloorCount(count);
    }
    // Comes last because the video offer depends on whether the new-floor button was just shown or
    // hidden.
    CheckRVFloor();
}

void Factory::InitNewlyBuilt() {
    // The first lot starts without a building wait.
    if (lotIndex() > 0 && zoningWaiting && zoningUnlockStat) {
        const double wait =
            zoningUnlockStat->GetSecondaryValue(0) * valueOr(buildingWaitingMultiplier, 1);
        zoningWaiting->SetValue(1, wait, true);
        // Raised after the wait was worked out, so that the wait belongs to the level before this
        // step.
        zoningUnlockStat->SetLevel(zoningUnlockStat->Level() + 1);
    }
    // Starts the filling time of the storage; while its value is above 0 the floors earn into it.
    if (storageFilling) storageFilling->SetValue(1, valueOr(storageFillingMaxTime, 0), false);
    if (overallLotIndex() != 0) world_calls::requestInterstitial();
    if (world_switches::newFeatures()) {
        if (Floor* first = GetFloor(0)) {
            first->SetHasWorker(false);
            world_calls::saveWorkerRecord();
        }
        SetVideosToWatchToUnlockNewFloor(2);
        SetShowRVButton(false);
        CheckRVFloor();
    }
}

// Runs on a change of the floor count stat. The floors are brought up to date first, so that the
// last floor found below is the one just added.
void Factory::OnNewFloorUnlocked() {
    UpdateFloorCount();
    if (world_switches::newFeatures()) {
        // The new floor begins without a worker, and the record is saved to include it.
        if (Floor* last = LastUnlockedFloor()) last->SetHasWorker(false);
        world_calls::saveWorkerRecord();
    }
    world_calls::cameraShakeBurst();
    LogFloorCount();
    const bool complete = IsComplete();
    // A completed factory shows its own feedback instead of an interstitial.
    if (!complete && CanShowFirstInterstitial()) {
        world_calls::requestInterstitial();
        eng::log::info(" %% Mostrando insterstitial");
    }
    if (complete) {
        if (AgesManager* ages = AgesManager::instance()) ages->FactoryCompleted();
        world_calls::showFactoryCompleteFeedback(*this);
        playSound(sound_cues::FACTORY_COMPLETE);
    }
    if (world_switches::newFeatures()) {
        // The video offer starts over for the next floor; CheckRVFloor() may then turn it on again
        // at once if there is money enough.
        SetVideosToWatchToUnlockNewFloor(2);
        SetShowRVButton(false);
        CheckRVFloor();
    }
}

void Factory::BuyingNewFloor() {
    if (FactoriesManager* catalogue = FactoriesManager::instance())
        catalogue->buyingNewFloor = true;
    if (world_calls::introTutorialRunning()) world_calls::setTutorialFlag("newFloor");
}

void Factory::BuyZoning() {
    if (!zoningUnlockStat) return;
    if (zoningWaiting) {
        const double wait =
            zoningUnlockStat->GetSecondaryValue(0) * valueOr(zoningWaitingMultiplier, 1);
        zoningWaiting->SetValue(1, wait, true);
    }
    // Paid before the level goes up, so the price is the one for the present level.
    if (Consumable* m = moneyResource()) m->Consume(zoningUnlockStat->Cost());
    zoningUnlockStat->SetLevel(zoningUnlockStat->Level() + 1);
    playSound(sound_cues::PERMIT);
    // Raised last: its handler runs UpdateFloorCount(), which by then finds the wait already set
    // and the permit granted.
    if (zoningLevelsRequested) zoningLevelsRequested->SetValue(zoningLevelsRequested->Value() + 1);
}

// Turns the offer on but not off; the resets to false are made where a floor is gained or a
// building starts.
void Factory::CheckRVFloor() {
    if (!world_switches::newFeatures() || !floorCountStat || !floorsContainer) return;
    const double nextFloor = floorCountStat->Cost();
    // Written as a negation so that a NaN price ends here as well as a price of 0 or less.
    if (!(nextFloor > 0)) return;
    Consumable* m = moneyResource();
    if (!m) return;
    // Three quarters of the price: a floor costing 1000 is offered from 750 on.
    const double threshold = nextFloor * 75 / 100;
    if (m->value() >= threshold && !floors.empty()) {
        eng::log::infof("{0}    {1}", m->value(), threshold);
        SetShowRVButton(true);
    }
}

void Factory::SetShowRVButton(bool v) {
    // The flag keeps what was asked for, even when the conditions below hide the offer; it is also
    // the value that gets stored.
    showRVButton = v;
    const bool buttonShown = newFloorBtnGO && newFloorBtnGO->activeSelf();
    world_calls::setVideoFloorOffer(*this, v && floors.size() <= 9 && buttonShown);
}

void Factory::SetVideosToWatchToUnlockNewFloor(int n) {
    videosToWatchToUnlockNewFloor = n;
    // The shown number is refreshed only while the offer is visible, but the count itself is kept
    // either way.
    if (newRVFloor && newRVFloor->activeSelf()) world_calls::updateVideoFloorCount(*this, n);
}

bool Factory::CanShowFirstInterstitial() const {
    // Refuses only on the first lot of the first age while it has 2 floors or fewer.
    if (currentAgeNumber() != 0 || lotIndex() != 0 || floors.size() > 2) return true;
    eng::log::infof("%% Não pode mostrar interstitial {0} andares no lot {1}", floors.size(),
                    lotIndex());
    return false;
}

bool Factory::IsComplete() const {
    return floorCountStat && floorCountStat->HasReachedMaxLevel();
}

void Factory::LogFloorCount() {
    // Ten numbers are set aside per lot: 4 floors on overall lot 2 give level 24.
    const int level = floorCount() + overallLotIndex() * 10;
    DataManager::saveData.level = level;
    world_calls::levelStart(level);
    // Age and lot are counted from 0 in the game and from 1 in the event.
    world_calls::logEvent("UnlockFloor", {{"Age", static_cast<double>(currentAgeNumber() + 1)},
                                          {"Factory", static_cast<double>(lotIndex() + 1)},
                                          {"Floor", static_cast<double>(floorCount())}});
}

Floor* Factory::GetFloor(int index) const {
    if (index < 0 || index >= static_cast<int>(floors.size())) return nullptr;
    return floors[index].get();
}

eng::PrefabPtr Factory::GetProduct(int floorIndex) const {
    if (products.empty() || floorIndex < 0) return nullptr;
    // Products repeat up the building: with 3 products, floor 4 gets 4 % 3 = 1, the second one.
    return products[floorIndex % products.size()];
}

// ---- money -----------------------------------------------------------------------------------

double Factory::GetStorageCollectRate() const {
    if (!storageCollectStat) return 0;
    return storageCollectStat->Value() * storageCollectStat->GetSecondaryValue(0);
}

// Sums the earnings of the floors, or gives 0 when the storage filling time has run out and the
// caller does not override that. During Advance() the remembered sum is returned, but only for the
// same override flag and without speeders.
double Factory::CalculateEarnings(bool overrideFullStorage, bool includingSpeeders) const {
    if (stepEarnings_ && !includingSpeeders &&
        stepEarnings_->overrideFullStorage == overrideFullStorage)
        return stepEarnings_->value;
    // A missing filling timer counts as full storage; the negated test treats NaN the same way.
    const bool full = !storageFilling || !(storageFilling->Value() > 0);
    if (full && !overrideFullStorage) return 0;
    double sum = 0;
    for (const auto& ref : floors)
        if (Floor* floor = ref.get()) sum += floor->GetEarnings(includingSpeeders);
    return sum;
}

double Factory::CalculateValue() const {
    // With full storage the earnings are 0 and the value is VALUE_BASE alone.
    return CalculateEarnings(false, false) * VALUE_EARNINGS_MULTIPLIER + VALUE_BASE;
}

double Factory::FloorsPrice() const {
    if (!floorCountStat) return 0;
    const int first = floorCountStat->initialLevelNumber();
    // Counts levels above the initial one: from level 1 to level 4 the price covers 3 levels, and
    // 0 is returned when none was bought.
    const int bought = floorCountStat->Level() - first;
    return bought > 0 ? floorCountStat->GetCostForLevels(first, bought) : 0;
}

double Factory::SaleValue() const {
    // The lower of the two, so a sale cannot bring in more than the floors cost.
    return std::min(CalculateValue(), FloorsPrice());
}

void Factory::Advance(double deltaTime, bool /*offline*/) {
    if (!storageValue) return;
    const bool autoCollect = GameManager::storageAutoCollect();
    // Auto-collect overrides full storage, so floors go on earning after the filling time has
    // ended.
    const double earnings = CalculateEarnings(autoCollect, false);
    // Within this step the same earnings may be read again (a collector priced by them): nothing
    // they depend on changes before the step ends.
    stepEarnings_ = StepEarnings{autoCollect, earnings};
    // Clears the remembered earnings on every way out, including the early returns below; a value
    // left behind would be served as current in later reads.
    struct Forget {
        std::optional<StepEarnings>& memo;
        ~Forget() { memo.reset(); }
    } forget{stepEarnings_};
    IdleManager* idle = IdleManager::instance();
    const double m = idle ? valueOr(idle->idleGainsMultiplier, 1) : 1;
    // Rounds up, so small steps still pay: 2.5 a second over 0.5 seconds is 1.25 and adds 2.
    const double gain = std::ceil(earnings * deltaTime * m);
    if (gain != 0) storageValue->SetValue(gain + storageValue->Value());
    if (!autoCollect) return;
    // Read after the gain went in, so money earned in this step can be collected in the same step.
    const double stored = storageValue->Value();
    // Limited to what is stored: with 10 stored and a rate of 4 over one second, 4 is taken and 6
    // remain; with 3 stored, 3 is taken.
    const double take = std::min(stored, std::ceil(GetStorageCollectRate() * deltaTime * m));
    if (!(take > 0)) return;
    if (Consumable* currency = moneyResource()) currency->Increment(take, true);
    storageValue->SetValue(stored - take);
}

void Factory::CollectStorage(double multiplier) {
    if (storageValue) {
        // The multiplier raises the payout only; the storage is emptied regardless of it.
        if (Consumable* m = moneyResource())
            m->Increment(storageValue->Value() * multiplier, false);
        storageValue->SetValue(0);
    }
    // Starts the filling time again, which lets CalculateEarnings() pay out after the storage had
    // been full.
    if (storageFilling) storageFilling->SetValue(1, valueOr(storageFillingMaxTime, 0), true);
}

namespace {
// The box is held by reference and tested again after the two frames, as it may be destroyed while
// the routine waits.
eng::Routine popBox(eng::Ref<eng::GameObject> box) {
    if (!box) co_return;
    box->transform().setLocalScale(1.1f);
    co_await eng::wait::nextFrame();
    co_await eng::wait::nextFrame();
    if (box) box->transform().setLocalScale(1.0f);
}
}  // namespace

void Factory::PopStorageFallBox() {
    if (!storageFallBox) return;
    startRoutine(popBox(storageFallBox));
}

void Factory::CheckUpgrade() {
    if (world_calls::introTutorialRunning()) world_calls::setTutorialFlag("firstUpgrade");
}

void Factory::Reset() {
    if (floorCountStat) floorCountStat->Reset();
    if (storageValue) storageValue->Reset();
    if (globalMultiplierStat) globalMultiplierStat->Reset();
    if (zoningLevelsRequested) zoningLevelsRequested->Reset();
    // The floor stats are reached through the floors, so they are reset before destroyFloors()
    // removes them.
    for (const auto& ref : floors)
        if (Floor* floor = ref.get())
            if (floor->floorStat) floor->floorStat->Reset();
    destroyFloors();
    OnValueChanged.raise();
}

// ---- manager slot ----------------------------------------------------------------------------

void Factory::AssignCEO(const std::string& ceoId) {
    // The outgoing CEO is found through the stored id, so it has to be ended before that id is
    // replaced.
    if (CEO* ceo = currentCEO()) world_calls::endCEOActive(*ceo);
    // Makes sure the stored value exists for the current key before it is used on the next line.
    currentCEOId();
    currentCEOId_->SetValue(ceoId);
    UpdateCEOHead();
}

void Factory::UnassignCEO() {
    // Goes through AssignCEO() so that the outgoing CEO is ended and the head is refreshed here
    // too.
    AssignCEO("");
}

void Factory::UpdateCEOHead() {
    CEO* ceo = currentCEO();
    // Without a CEO the sprite is cleared and the slot's display hidden, so no earlier face stays
    // behind.
    if (eng::SpriteRenderer* body = ceoBody.get())
        body->sprite = ceo ? world_calls::ceoBodySprite(*ceo) : nullptr;
    setVisible(ceoUI, ceo != nullptr);
}

}  // namespace smokestack
