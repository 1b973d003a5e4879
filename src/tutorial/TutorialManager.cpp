/*
 * Runs the player guidance as coroutines that poll game state once a frame and show fingers, hints
 * and button locks in response. OnAwake connects the hooks through which other systems start the
 * tutorial and set flags; StartTutorial then picks one of two flows. A flow awaits its steps in
 * turn, and they share the single finger member. Most loops end when a step's persistent flag is
 * set, so finished steps are passed over on a later launch. Update separately starts the
 * second-factory guidance, and the mission and CEO routines handle their own fingers.
 */
#include "tutorial/TutorialManager.h"

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/AgesManager.h"
#include "progression/CEOButton.h"
#include "progression/CEOsManager.h"
#include "progression/CEOsPopup.h"
#include "progression/MissionButton.h"
#include "progression/MissionsManager.h"
#include "progression/MissionsPopup.h"
#include "progression/MissionsPopupButton.h"
#include "ui/Popup.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/StorageContainer.h"

namespace smokestack {

namespace {

using Step = TutorialStep;

bool isSet(Step step) {
    return TutorialFlags::IsSet(step);
}

Lot* lotAt(int index) {
    LotsContainer* lots = LotsContainer::instance();
    return lots ? lots->GetLot(index) : nullptr;
}

// Gives null both for a missing lot and for a lot without a factory, so callers need one test.
Factory* factoryOn(int index) {
    Lot* lot = lotAt(index);
    return lot && lot->hasFactory ? lot->GetFactory() : nullptr;
}

Floor* firstFloor(Factory* factory) {
    return factory ? factory->GetFloor(0) : nullptr;
}

// Reads 0 while the resources are not there, so a positive money threshold counts as not reached.
double money() {
    ResourcesManager* resources = ResourcesManager::instance();
    return resources && resources->money ? resources->money->value() : 0;
}

// A missing ages manager reads as age 0, the age in which the tutorial runs.
int currentAge() {
    AgesManager* ages = AgesManager::instance();
    return ages && ages->currentAgeValue ? static_cast<int>(ages->currentAgeValue->Value()) : 0;
}

int selectedLot() {
    LotSelector* selector = LotSelector::instance();
    return selector ? selector->currentLotIndex : 0;
}

// Null at any missing link, which setInteractable accepts; the step loops can call both before the
// factory exists.
eng::Button* collectButton(Factory* factory) {
    StorageContainer* storage = factory ? factory->storageCont() : nullptr;
    return storage ? storage->collectMoneyBTN.get() : nullptr;
}

void setInteractable(eng::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

void setVisible(eng::GameObject* object, bool visible) {
    // The step loops call this every frame, so setActive is reached only on a real change.
    if (object && object->activeSelf() != visible) object->setActive(visible);
}

void setVisible(const eng::Ref<eng::GameObject>& object, bool visible) {
    setVisible(object.get(), visible);
}

bool popupOpen(Popup* popup) {
    return popup && popup->isOpen();
}

template <class Screen>
Popup* popupOf(Screen* screen) {
    if (!screen) return nullptr;
    if (Popup* own = screen->popup.get()) return own;
    return screen->gameObject().template getComponent<Popup>();
}

// The finger of a hand hint, made fully opaque.
void opaque(eng::GameObject* finger) {
    if (!finger) return;
    std::vector<eng::SpriteRenderer*> sprites;
    finger->getComponentsInChildren(sprites, true);
    for (eng::SpriteRenderer* sprite : sprites)
        sprite->color.a = 1;
    std::vector<eng::Image*> images;
    finger->getComponentsInChildren(images, true);
    for (eng::Image* image : images)
        image->setAlpha(1);
}

eng::wait::Awaiter frame() {
    return eng::wait::endOfFrame();
}

}  // namespace

// The fallback object is static, so a flow can keep the returned reference across its suspensions.
const TutorialSettings& TutorialManager::tuning() const {
    static const TutorialSettings defaults;
    return settings ? *settings : defaults;
}

double TutorialManager::secondFatoryValue() const {
    return tuning().secondFactoryMoney;
}

void TutorialManager::OnAwake() {
    // Records which manager installed the hooks last, for the check in OnDestroy. The hooks
    // capture no pointer and look the manager up on each call, so they do nothing, or answer
    // false, when there is none.
    hooksOwner_ = this;
    WorldHooks::introTutorialRunning = [] {
        TutorialManager* t = instance();
        return t && t->doingIntroTutorial;
    };
    WorldHooks::tutorialFlag = [](const std::string& name) {
        const std::optional<Step> step = TutorialFlags::Named(name);
        // An unknown name reads as not set here, while the setter below logs an error for it.
        return step && TutorialFlags::IsSet(*step);
    };
    WorldHooks::setTutorialFlag = [](const std::string& name) {
        if (const std::optional<Step> step = TutorialFlags::Named(name))
            TutorialFlags::Set(*step);
        else
            eng::log::error("Unknown tutorial step \"" + name + "\"");
    };
    WorldHooks::countManualSpawn = [] {
        if (TutorialManager* t = instance()) ++t->spawnCount;
    };
    GameHooks::startTutorial = [] {
        if (TutorialManager* t = instance()) t->StartTutorial();
    };
    MissionsManager::startMissionTutorial = [](int slot) {
        // The routine runs on the missions manager and not on this one, so it does not belong to
        // the routines SecondFactory stops.
        if (MissionsManager* missions = MissionsManager::instance())
            missions->startRoutine(MissionTutorial(slot));
    };
}

void TutorialManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // A reloaded scene makes its manager before this one goes: the new one's hooks stay.
    if (hooksOwner_ != this) return;
    hooksOwner_ = nullptr;
    WorldHooks::introTutorialRunning = nullptr;
    WorldHooks::tutorialFlag = nullptr;
    WorldHooks::setTutorialFlag = nullptr;
    WorldHooks::countManualSpawn = nullptr;
    GameHooks::startTutorial = nullptr;
    MissionsManager::startMissionTutorial = nullptr;
}

void TutorialManager::Start() {
    setVisible(hintPanel, false);
}

void TutorialManager::Update() {
    // canLoadTutorial becomes true only in StartTutorial at age 0, so nothing starts here before
    // that. The running check keeps a second copy of the guidance from starting. If SecondFactory
    // ended because money was spent, this starts it again once the amount is reached.
    if (!canLoadTutorial || currentRoutine.running()) return;
    if (money() < secondFatoryValue() || !isSet(Step::NewFloor) || isSet(Step::SecondFactory))
        return;
    Lot* second = lotAt(1);
    if (!second || second->hasFactory) return;
    currentRoutine = startRoutine(SecondFactory());
}

void TutorialManager::StartTutorial() {
    CEOsManager* ceos = CEOsManager::instance();
    // Done before the age check, so a player in a later age who already has a CEO gets the flag
    // too.
    if (ceos && !ceos->unlockedCEOs().empty() && !isSet(Step::FirstCeo))
        TutorialFlags::Set(Step::FirstCeo);
    if (currentAge() != 0) return;
    if (canLoadTutorial) return;  // once per launch
    canLoadTutorial = true;
    // The flow is not stored in currentRoutine, so Update does not see it as running; the NewFloor
    // flag is what keeps SecondFactory waiting for the introduction.
    startRoutine(GameManager::newFeatures() ? Flow2() : Flow());
    // With FirstCeo already set, this routine only hides its two fingers and ends.
    if (isSet(Step::CompleteMission) && isSet(Step::NewFloor)) startRoutine(FirstCeo());
}

// The new-features group needs three more flags. With the four classic flags set but BuyWorker
// missing, the answer is true for the classic group and false for the other.
bool TutorialManager::IntroDone(bool newFeatures) {
    const bool classic = isSet(Step::FirstFactory) && isSet(Step::CollectButton) &&
                         isSet(Step::FirstUpgrade) && isSet(Step::NewFloor);
    if (!newFeatures) return classic;
    return classic && isSet(Step::ManualProductSpawn) && isSet(Step::BuyWorker) &&
           isSet(Step::SpeedUpProduction);
}

void TutorialManager::MarkIntroDone() {
    // Writes the flags of both groups, so IntroDone is true afterwards whichever group is asked
    // about, and nothing is announced.
    for (Step step : {Step::FirstFactory, Step::CollectButton, Step::FirstUpgrade, Step::NewFloor,
                      Step::ManualProductSpawn, Step::BuyWorker, Step::SpeedUpProduction})
        TutorialFlags::WriteDirectly(step);
}

void TutorialManager::SetLockedInteractable(bool interactable) {
    for (const eng::Ref<eng::Button>& button : lockedButtons)
        setInteractable(button.get(), interactable);
}

// Safe to call every frame: the decoration is switched off once per finger, and the hint changes
// only when a different finger takes it over. A finger reused for another step must be hidden in
// between, or it keeps the earlier step's text.
void TutorialManager::ShowFinger(eng::GameObject* f, bool show, TutorialStep step) {
    if (!f) return;
    // The insertion succeeds only the first time a finger is shown, so its children are not
    // searched again.
    if (show && prepared_.insert(f).second) {
        // The last child carries the hint's idle decoration, which guidance does without.
        const std::vector<eng::GameObject*> children = f->children();
        if (!children.empty()) {
            eng::GameObject* last = children.back();
            if (auto* image = last->getComponent<eng::Image>()) image->setEnabled(false);
            if (auto* sprite = last->getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
        }
    }
    setVisible(f, show);
    if (show && hintOwner_ != f) {
        hintOwner_ = f;
        const auto& hints = tuning().hints;
        const auto it = hints.find(TutorialFlags::Info(step).property);
        // An empty text counts as no hint and hides the panel, so the previous finger's text does
        // not stay up.
        const bool hasHint = it != hints.end() && !it->second.empty();
        if (eng::Label* label = hintLabel.get(); label && hasHint) label->setText(it->second);
        setVisible(hintPanel, hasHint);
        if (spotlight) spotlight(f);
    } else if (!show && hintOwner_ == f) {
        ClearHint(f);
    }
}

void TutorialManager::ClearHint(eng::GameObject* f) {
    // Only the finger that owns the hint may clear it; hiding another one leaves the panel and
    // spotlight as they are.
    if (hintOwner_ != f) return;
    hintOwner_ = nullptr;
    setVisible(hintPanel, false);
    if (spotlight) spotlight(nullptr);
}

// Acts on whatever the shared finger member holds now, so call it before assigning the next
// finger; otherwise the old one stays on screen.
void TutorialManager::HideFinger() {
    if (eng::GameObject* f = finger.get()) {
        setVisible(f, false);
        ClearHint(f);
    }
}

eng::Routine TutorialManager::FirstFactoryStep() {
    Lot* lot0 = lotAt(0);
    if (currentAge() == 0 && lot0 && !lot0->hasFactory) {
        // This loop only waits; the flag is set elsewhere. The collect button is looked up each
        // frame because it appears with the factory, and it must be locked from then on.
        while (!isSet(Step::FirstFactory)) {
            setInteractable(collectButton(factoryOn(0)), false);
            ShowFinger(finger, selectedLot() == 0, Step::FirstFactory);
            co_await frame();
        }
    } else {
        // With a factory already there, or in a later age, there is nothing to teach, so the flag
        // is written without an announcement.
        TutorialFlags::WriteDirectly(Step::FirstFactory);
    }
    HideFinger();
}

bool TutorialManager::ShortcutTwoFloors() {
    Factory* factory = factoryOn(0);
    // A second floor implies that collecting, upgrading and adding a floor are behind the player:
    // a floor count of 2 writes the three flags, 1 changes nothing.
    if (!factory || factory->floorCount() <= 1) return false;
    TutorialFlags::WriteDirectly(Step::CollectButton);
    TutorialFlags::WriteDirectly(Step::FirstUpgrade);
    TutorialFlags::WriteDirectly(Step::NewFloor);
    SetLockedInteractable(true);
    HideFinger();
    return true;
}

// Works in two phases: the collect button stays locked while the storage fills, then it opens and
// gets the finger. A null whileFilling leaves the first phase without a finger, since ShowFinger
// ignores null.
eng::Routine TutorialManager::CollectStep(eng::GameObject* whileFilling) {
    const TutorialSettings& t = tuning();
    auto storageValue = [] {
        Factory* f = factoryOn(0);
        return f && f->storageValue ? f->storageValue->Value() : 0.0;
    };
    const eng::Ref<eng::GameObject> filling(whileFilling);
    while (storageValue() < t.collectStorageAt && !isSet(Step::CollectButton)) {
        setInteractable(collectButton(factoryOn(0)), false);
        ShowFinger(filling.get(), true, Step::ManualProductSpawn);
        co_await frame();
    }
    ShowFinger(filling.get(), false, Step::ManualProductSpawn);
    Factory* factory = factoryOn(0);
    setInteractable(collectButton(factory), true);
    StorageContainer* storage = factory ? factory->storageCont() : nullptr;
    finger = storage ? storage->finger : eng::Ref<eng::GameObject>();
    while (!isSet(Step::CollectButton)) {
        // The step is judged by money, not by a button press. With collectMoneyAt at 10, holding 9
        // keeps the finger and 10 sets the flag; the next line reads the flag again and hides the
        // finger in the same frame.
        if (money() >= t.collectMoneyAt) TutorialFlags::Set(Step::CollectButton);
        ShowFinger(finger, !isSet(Step::CollectButton), Step::CollectButton);
        co_await frame();
    }
    HideFinger();
}

// waitForMoney keeps the finger hidden until upgradeFingerMoney is reached; without it the finger
// shows whenever lot 0 is selected.
eng::Routine TutorialManager::UpgradeStep(bool waitForMoney) {
    const TutorialSettings& t = tuning();
    Floor* floor0 = firstFloor(factoryOn(0));
    finger = floor0 ? floor0->fingerUpgrade : eng::Ref<eng::GameObject>();
    while (!isSet(Step::FirstUpgrade)) {
        floor0 = firstFloor(factoryOn(0));
        // Level 2 or more proves that an upgrade was bought, so one made before this step began
        // also completes it.
        if (floor0 && floor0->floorStat && floor0->floorStat->Level() > 1)
            TutorialFlags::Set(Step::FirstUpgrade);
        const bool hidden = selectedLot() != 0 || (waitForMoney && money() < t.upgradeFingerMoney);
        ShowFinger(finger, !hidden && !isSet(Step::FirstUpgrade), Step::FirstUpgrade);
        co_await frame();
    }
    HideFinger();
}

eng::Routine TutorialManager::NewFloorStep() {
    while (!isSet(Step::NewFloor)) {
        Factory* factory = factoryOn(0);
        eng::GameObject* f = finger.get();
        const double price =
            factory && factory->floorCountStat ? factory->floorCountStat->Cost() : 0;
        if (!factory || money() < price || selectedLot() != 0) {
            ShowFinger(f, false, Step::NewFloor);
        } else if (f && !f->activeSelf()) {
            LotSelector* selector = LotSelector::instance();
            if (selector) selector->GoToIndex(0, true);
            ShowFinger(f, true, Step::NewFloor);
            SetLockedInteractable(false);
            if (selector) selector->SetButtonInteractable(false);
        }
        co_await frame();
    }
}

void TutorialManager::FinishNewFloor() {
    if (LotSelector* selector = LotSelector::instance()) selector->SetButtonInteractable(true);
    SetLockedInteractable(true);
    HideFinger();
}

Floor* TutorialManager::FloorWithoutWorker() const {
    Floor* found = nullptr;
    LotsContainer* lots = LotsContainer::instance();
    if (!lots) return nullptr;
    for (const eng::Ref<Lot>& ref : lots->Lots()) {
        Lot* lot = ref.get();
        Factory* factory = lot && lot->hasFactory ? lot->GetFactory() : nullptr;
        if (!factory) continue;
        for (const eng::Ref<Floor>& floor : factory->floors)
            if (floor && !floor->HasWorker()) {
                found = floor.get();
                // Leaves only the inner loop, so later lots are still searched and replace the
                // result. If lots 0 and 1 both have a floor without a worker, the first such floor
                // of lot 1 is returned.
                break;
            }
    }
    return found;
}

eng::Routine TutorialManager::Flow() {
    Lot* lot0 = lotAt(0);
    finger = lot0 ? lot0->finger : eng::Ref<eng::GameObject>();
    doingIntroTutorial = true;
    // Locked until UpgradeStep is over, or until the two-floor shortcut unlocks them.
    SetLockedInteractable(false);
    co_await FirstFactoryStep();
    if (ShortcutTwoFloors()) {
        doingIntroTutorial = false;
        // The CEO guidance needs both CompleteMission and NewFloor. The shortcut has just written
        // NewFloor, so the mission flag decides; if the mission is finished later, MissionTutorial
        // starts the guidance instead.
        if (isSet(Step::CompleteMission) && !isSet(Step::FirstCeo)) startRoutine(FirstCeo());
        co_return;
    }
    co_await CollectStep(nullptr);
    co_await UpgradeStep(false);
    SetLockedInteractable(true);
    Factory* factory = factoryOn(0);
    // Assigned only after UpgradeStep has hidden its own finger. NewFloorStep takes its finger
    // from this member.
    finger = factory ? factory->finger : eng::Ref<eng::GameObject>();
    co_await NewFloorStep();
    FinishNewFloor();
    doingIntroTutorial = false;
    // Last, the invitation to tap the press fast (until the speed-up gauge first fills half way).
    if (Floor* floor0 = firstFloor(factoryOn(0)); floor0 && !isSet(Step::SpeedUpProduction))
        floor0->ShowTapHint();
    if (isSet(Step::CompleteMission) && !isSet(Step::FirstCeo)) startRoutine(FirstCeo());
}

eng::Routine TutorialManager::Flow2() {
    const TutorialSettings& t = tuning();
    Lot* lot0 = lotAt(0);
    finger = lot0 ? lot0->finger : eng::Ref<eng::GameObject>();
    doingIntroTutorial = true;
    SetLockedInteractable(false);
    co_await FirstFactoryStep();

    HideFinger();
    if (!isSet(Step::ManualProductSpawn)) {
        if (Floor* floor = FloorWithoutWorker()) {
            finger = floor->fingerSpwan;
            ShowFinger(finger, true, Step::ManualProductSpawn);
            // spawnCount is raised by the countManualSpawn hook, and taps made before this loop
            // count as well. With manualSpawns at 3 and two taps already made, one more ends the
            // wait.
            while (spawnCount < t.manualSpawns)
                co_await frame();
            HideFinger();
            TutorialFlags::Set(Step::ManualProductSpawn);
        }
    }
    // Without a worker only taps fill the storage: the tap finger stays until the collect opens.
    Floor* tapped = FloorWithoutWorker();
    co_await CollectStep(tapped ? tapped->fingerSpwan.get() : nullptr);

    HideFinger();
    if (!isSet(Step::BuyWorker)) {
        if (Floor* floor = FloorWithoutWorker()) {
            eng::Ref<Floor> target(floor);
            finger = floor->fingerBuyWorker;
            while (!isSet(Step::BuyWorker)) {
                Floor* f = target.get();
                // The price is asked again each frame, and the finger disappears when the money no
                // longer covers it. Buying the worker is not detected here; the loop waits for the
                // flag.
                ShowFinger(finger, f && money() >= f->WorkerPrice(), Step::BuyWorker);
                co_await frame();
            }
        }
    }

    HideFinger();
    Floor* floor0 = firstFloor(factoryOn(0));
    finger = floor0 ? floor0->fingerSpwan : eng::Ref<eng::GameObject>();
    if (!isSet(Step::SpeedUpProduction)) {
        ShowFinger(finger, true, Step::SpeedUpProduction);
        while (!isSet(Step::SpeedUpProduction))
            co_await frame();
    }

    HideFinger();
    // Checked later than in Flow, so a player with two floors still goes through the worker and
    // speed-up steps first.
    if (ShortcutTwoFloors()) co_return;
    // Here the upgrade finger waits for enough money, unlike in Flow.
    co_await UpgradeStep(true);
    SetLockedInteractable(true);
    Factory* factory = factoryOn(0);
    finger = factory ? factory->finger : eng::Ref<eng::GameObject>();
    co_await NewFloorStep();
    FinishNewFloor();
    // In this group the introduction counts as running for the rest of the session.
}

eng::Routine TutorialManager::MissionTutorial(int index) {
    auto slotFinger = [index]() -> eng::GameObject* {
        MissionsPopup* screen = MissionsPopup::instance();
        // Index -1, or 3 with three buttons, gives null, which setVisible ignores.
        if (!screen || index < 0 || index >= static_cast<int>(screen->buttons.size()))
            return nullptr;
        MissionButton* card = screen->buttons[static_cast<std::size_t>(index)].get();
        return card ? card->finger.get() : nullptr;
    };
    auto openerFinger = []() -> eng::GameObject* {
        MissionsPopupButton* opener = MissionsPopupButton::instance();
        return opener ? opener->finger.get() : nullptr;
    };
    while (!isSet(Step::CompleteMission)) {
        MissionsPopup* screen = MissionsPopup::instance();
        // The screens are looked up every frame, so the guidance follows the popup as it opens and
        // closes: the slot's finger inside it, the opener's finger outside.
        if (popupOpen(popupOf(screen))) {
            setVisible(openerFinger(), false);
            setVisible(slotFinger(), true);
        } else {
            setVisible(slotFinger(), false);
            MissionsPopupButton* opener = MissionsPopupButton::instance();
            eng::Button* button = opener ? opener->button.get() : nullptr;
            if (opener && !button) button = opener->gameObject().getComponent<eng::Button>();
            // The opener is pointed at only while it can be pressed.
            setVisible(openerFinger(), button && button->interactable);
        }
        co_await frame();
    }
    setVisible(openerFinger(), false);
    setVisible(slotFinger(), false);
    TutorialManager* tutorial = instance();
    // Counterpart of the check at the end of Flow: whichever of the mission and the new floor
    // comes last starts the CEO guidance.
    if (tutorial && isSet(Step::NewFloor) && !isSet(Step::FirstCeo))
        tutorial->startRoutine(tutorial->FirstCeo());
}

// Uses setVisible directly instead of ShowFinger, so it leaves the shared finger, the hint and the
// spotlight to the other guidance.
eng::Routine TutorialManager::FirstCeo() {
    auto listFinger = []() -> eng::GameObject* {
        CEOsPopup* list = CEOsPopup::instance();
        return list ? list->finger.get() : nullptr;
    };
    auto openerFinger = []() -> eng::GameObject* {
        CEOButton* opener = CEOButton::instance();
        return opener ? opener->finger.get() : nullptr;
    };
    while (!isSet(Step::FirstCeo)) {
        const bool open = popupOpen(popupOf(CEOsPopup::instance()));
        // The finger of the other screen goes first, so the two are not shown together.
        setVisible(open ? openerFinger() : listFinger(), false);
        setVisible(open ? listFinger() : openerFinger(), true);
        co_await frame();
    }
    setVisible(openerFinger(), false);
    setVisible(listFinger(), false);
}

eng::Routine TutorialManager::SecondFactory() {
    // In a later age the step counts as done.
    if (currentAge() != 0) {
        co_await eng::wait::nextFrame();
        TutorialFlags::Set(Step::SecondFactory);
        co_return;
    }
    if (!isSet(Step::NewFloor)) {
        co_await eng::wait::nextFrame();
        co_return;
    }
    SetLockedInteractable(false);
    Lot* lot1 = lotAt(1);
    finger = lot1 ? lot1->finger : eng::Ref<eng::GameObject>();
    LotSelector* selector = LotSelector::instance();
    eng::Ref<eng::GameObject> left = selector ? selector->fingerLeft : eng::Ref<eng::GameObject>();
    eng::Ref<eng::GameObject> right =
        selector ? selector->fingerRight : eng::Ref<eng::GameObject>();
    // Captures the coroutine's own locals by reference; they live in its frame and stay valid
    // across the waits.
    auto hideAll = [&] {
        ShowFinger(finger, false, Step::SecondFactory);
        setVisible(left, false);
        setVisible(right, false);
    };
    while (!isSet(Step::SecondFactory)) {
        // An age change during the guidance completes the step, which also ends the loop.
        if (currentAge() != 0) TutorialFlags::Set(Step::SecondFactory);
        if (money() >= secondFatoryValue()) {
            opaque(finger.get());
            // Guides towards lot 1: at lot 0 or -1 the right finger shows, at lot 2 the left one,
            // and at lot 1 the finger of the lot itself.
            const int lot = selectedLot();
            // Left of the first lot (the time machine) the way is to the right as well.
            setVisible(right, lot <= 0);
            setVisible(left, lot >= 2);
            ShowFinger(finger, lot == 1, Step::SecondFactory);
        } else {
            // Spending below the amount ends every guidance of the manager; the end step first.
            hideAll();
            // Must come before stopAllRoutines, which also ends this routine; otherwise the
            // buttons would stay locked.
            SetLockedInteractable(true);
            stopAllRoutines();
            co_await frame();
            co_return;
        }
        co_await frame();
    }
    hideAll();
    SetLockedInteractable(true);
}

}  // namespace smokestack
