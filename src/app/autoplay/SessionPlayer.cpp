/*
 * Runs the automatic player's absences: after a frame it asks the scheduler whether the session is
 * over, pauses the engine for the time away and measures what the player finds on coming back. The
 * state of the factories is taken before and after the pause, and the difference goes to the
 * recorder with the money collected and what can be bought. The order matters: the welcome-back
 * money is collected first, so that the buying checks see it.
 */
#include "app/autoplay/SessionPlayer.h"

#include "app/autoplay/FactoryGates.h"
#include "app/autoplay/IdleAutoPlayer.h"
#include "app/autoplay/PacingRecorder.h"
#include "core/GameHooks.h"
#include "core/IdleGainsPopup.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

namespace smokestack {

namespace {

// What a player sees of the factories at a glance.
struct Glance {
    double stored = 0;  // money waiting in the storages
    int waits = 0;      // building and zoning waits running
    bool storageFull = false;
};

Glance glance() {
    Glance g;
    if (GameHooks::totalStorageValue) g.stored = GameHooks::totalStorageValue();
    LotsContainer* container = LotsContainer::instance();
    // Without lots the stored money already read is still returned, with no waits and no full
    // storage.
    if (!container) return g;
    for (int i = 0; i < container->LotCount(); ++i) {
        Lot* lot = container->GetLot(i);
        Factory* f = lot && lot->hasFactory ? lot->factory.get() : nullptr;
        if (!f) continue;
        if (factoryWaiting(*f)) ++g.waits;
        // Nothing left to fill means full, and one such factory is enough to set the flag for all.
        if (f->storageFilling && !(f->storageFilling->Value() > 0)) g.storageFull = true;
    }
    return g;
}

double moneyEarned() {
    ResourcesManager* resources = ResourcesManager::instance();
    // The total earned rather than the balance, so spending does not disturb a difference of two
    // readings.
    return resources && resources->money ? resources->money->earned() : 0;
}

// Whether the automatic player could buy something now: one of its priced actions is ready.
bool somethingToBuy() {
    IdleAutoPlayer* player = IdleAutoPlayer::instance();
    if (!player) return false;
    // Free actions do not count, nor do those already used, even when they are ready.
    for (const auto& effect : player->effects)
        if (effect && IdleAutoPlayer::GetPrice(effect.get()) > 0 && effect->IsReady() &&
            !effect->IsUsed())
            return true;
    return false;
}

// Whether the next level of some floor of the lot shown is affordable.
bool floorUpgradeAffordable() {
    LotSelector* selector = LotSelector::instance();
    Factory* factory = selector ? selector->CurrentFactory() : nullptr;
    Consumable* money = factory ? factory->moneyResource() : nullptr;
    if (!money) return false;
    // A floor counts only with a worker, below its top level and with its cost covered by the
    // money of this factory.
    for (const auto& ref : factory->floors) {
        const Floor* floor = ref.get();
        if (floor && floor->floorStat && floor->hasWorker &&
            !floor->floorStat->HasReachedMaxLevel() && money->HasEnough(floor->floorStat->Cost()))
            return true;
    }
    return false;
}

// The collect button of the welcome-back dialog, while the dialog is up.
eng::Button* welcomeBackCollect(IdleGainsPopup& dialog) {
    eng::GameObject* button = dialog.gameObject().find("Container/Panel/Collect");
    // Hidden buttons give null, so a dialog that is closing or not yet shown is not pressed.
    return button && button->activeInHierarchy() ? button->getComponent<eng::Button>() : nullptr;
}

}  // namespace

SessionPlayer::SessionPlayer(eng::Engine& engine, SessionScheduler scheduler,
                             PacingRecorder* recorder)
    : engine_(engine),
      scheduler_(scheduler),
      recorder_(recorder),
      startTicks_(engine.clock().nowTicks()) {}

double SessionPlayer::wallSeconds() const {
    return eng::UtcClock::secondsBetween(startTicks_, engine_.clock().nowTicks());
}

double SessionPlayer::AfterFrame() {
    const double now = wallSeconds();
    if (!scheduler_.ShouldLeave(now)) return 0;
    const double away = scheduler_.Leave(now);
    // No time to be away means no pause and no return recorded.
    if (away <= 0) return 0;

    const Glance before = glance();
    IdleGainsPopup* dialog = engine_.scene().findFirst<IdleGainsPopup>(true);
    // The count is kept because the dialog object may exist, hidden, all along; only a higher
    // count after the pause proves that it came up for this absence.
    const int shownBefore = dialog ? dialog->timesShown : 0;
    // Recorded before the pause, while the game still stands as the player left it.
    if (recorder_) recorder_->RecordLeave();
    engine_.simulatePause(away);

    PacingReturn back;
    back.awaySeconds = away;
    const Glance after = glance();
    back.storageFull = after.storageFull;
    // Either more money in storage or fewer running waits will do: 100 stored before and after,
    // but waits down from 2 to 1, is a change.
    back.changed = after.stored > before.stored || after.waits < before.waits;
    back.welcomeBack = dialog && dialog->timesShown > shownBefore;
    if (back.welcomeBack)
        if (eng::Button* collect = welcomeBackCollect(*dialog)) {
            // Read on both sides of the press so that only its own gain counts: 500 before and 620
            // after give 120.
            const double earned = moneyEarned();
            collect->submit();
            back.collected = moneyEarned() - earned;
        }
    // Asked only now, with the collected money in hand; asked before the press, these would miss
    // purchases it pays for.
    back.somethingToBuy = somethingToBuy();
    back.floorUpgradeAffordable = floorUpgradeAffordable();
    if (recorder_) recorder_->RecordReturn(back);
    return away;
}

}  // namespace smokestack
