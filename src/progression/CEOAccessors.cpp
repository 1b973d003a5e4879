/*
 * Reads one CEO's numbers, timers, stat and texts afresh at each call. The accessors built on
 * target() answer 0, null or an empty text when there is no CEO. A CEO named by its asset goes
 * through CEOByAsset, which finds the run-time copy with the same id, so the values are those of
 * the CEO in play.
 */
#include "progression/CEOAccessors.h"

#include "core/IdleManager.h"
#include "economy/NumberFormatter.h"
#include "effects/IEffect.h"
#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryData.h"

namespace smokestack {

CEO* CEOByAsset::Value() const {
    const std::shared_ptr<CEO> authored = asset.lock();
    if (!authored) return nullptr;
    // Init has run on this object, so it is the CEO in play itself and needs no lookup by id.
    if (authored->initialised()) return authored.get();
    CEOsManager* manager = CEOsManager::instance();
    CEO* copy = manager ? manager->GetCEO(authored->id) : nullptr;
    return copy ? copy : authored.get();
}

double CEOTimerDuration::Value() const {
    CEO* c = target();
    return c ? c->timerDuration() : 0;
}

double CEOCooldownDuration::Value() const {
    CEO* c = target();
    return c ? c->cooldownDuration() : 0;
}

TemporaryValue* CEOTimer::Value() const {
    CEO* c = target();
    return c ? c->timer.get() : nullptr;
}

TemporaryValue* CEOCooldown::Value() const {
    CEO* c = target();
    return c ? c->cooldown.get() : nullptr;
}

IIncrementalStat* CEOUpgradeStat::Value() const {
    CEO* c = target();
    return c ? c->upgradeStat.get() : nullptr;
}

IIncrementalStat* CEOUnlockStat::Value() const {
    CEOsManager* manager = CEOsManager::instance();
    return manager ? manager->ceoUnlockStat.get() : nullptr;
}

IEffect* CEOPassiveEffect::Value() const {
    CEO* c = target();
    return c ? c->effectPassive.get() : nullptr;
}

std::string CEODescription::Value() const {
    CEO* c = target();
    return c ? c->description : std::string();
}

std::string CEOName::Value() const {
    CEO* c = target();
    return c ? c->ceoName : std::string();
}

std::string CEOCurrentValues::Value() const {
    CEO* c = target();
    if (!c || !c->effectPassive) return {};
    std::string text = c->effectPassive->Description();
    if (c->ceoName != REX) return text;
    IdleManager* idle = IdleManager::instance();
    // Without the idle manager or its cap, the total is a zero time.
    const double cap = idle && idle->idleGainsCap ? idle->idleGainsCap->Value() : 0;
    const std::string total = std::string(AWAY_TIME) + " <color=#FFFDCC>(Total: " +
                              NumberFormatter::Format(cap, NumberFormat::Time) + ")</color>";
    const std::string from = AWAY_TIME;
    // Each search resumes behind the inserted text. `total` itself begins with AWAY_TIME, so
    // starting again at `at` would find the same words without end. With a match at 0, the next
    // search starts at total.size().
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + total.size())) {
        text.replace(at, from.size(), total);
    }
    return text;
}

std::string CEOFactoryName::Value() const {
    CEO* c = target();
    CEOsManager* manager = CEOsManager::instance();
    Factory* factory = c && manager ? manager->GetCEOFactory(c->id) : nullptr;
    // A factory without its data counts as none, and `none` is returned without the prefix.
    if (!factory || !factory->factoryData) return none;
    return prefix + factory->factoryData->factoryName();
}

std::string CEOActiveDescription::Value() const {
    CEO* c = target();
    return c && c->effectActive ? c->effectActive->Description() : std::string();
}

}  // namespace smokestack
