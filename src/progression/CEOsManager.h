#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "core/MonoSingleton.h"

namespace smokestack {

namespace content {
class Content;
}

class CEO;
class Factory;
class IEffectReversible;
class IncrementalStat;

using CEOList = std::vector<std::shared_ptr<CEO>>;
using ReversibleEffects = std::map<std::string, std::shared_ptr<IEffectReversible>, std::less<>>;

// The authored set-up of the managers: every CEO in display order, the stat whose cost prices
// the next random unlock, named reversible effects and the seed offset of the unlock order.
class CEOsSettings : public Asset {
public:
    CEOList ceos;
    std::shared_ptr<IncrementalStat> ceoUnlockStat;
    std::optional<ReversibleEffects> effects;  // absent: GetEffect finds nothing
    int unlockSeed = 0;
};

// Owns the run-time copies of the CEOs (the authored assets are never changed), picks the next
// CEO to unlock and reports unlocks and upgrades to analytics. When created it copies and sets
// up every CEO; every lookup afterwards answers with the copies.
class CEOsManager : public MonoSingleton<CEOsManager> {
public:
    CEOList ceos;  // the authored CEOs until the copies replace them
    std::shared_ptr<IncrementalStat> ceoUnlockStat;
    std::optional<ReversibleEffects> effects;
    int unlockSeed = 0;
    // Where the copies are read again from; a CEO that content did not make is used as it is.
    content::Content* content = nullptr;

    void Apply(const CEOsSettings& settings);

    // New lists on every call, in display order: all, the locked ones, the unlocked ones.
    CEOList availableCEOs() const;
    CEOList unlockableCEOs() const;
    CEOList unlockedCEOs() const;

    // The run-time CEO with this id (ordinal comparison), or null.
    CEO* GetCEO(const std::string& id) const;
    std::shared_ptr<CEO> FindCEO(const std::string& id) const;
    // The factory of the first lot (in lot order) whose factory has this CEO in charge, or null.
    Factory* GetCEOFactory(const std::string& ceoId) const;
    IEffectReversible* GetEffect(const std::string& key) const;

    // Unlocks one locked CEO, the same one for everybody with the same number of CEOs unlocked
    // and the same seed offset: the shared random generator is seeded with that number plus
    // unlockSeed and each locked CEO draws a key in display order; the lowest key wins. With
    // none locked nothing happens (an error is logged).
    void UnlockRandomCEO();
    // Analytics: "CEOUnlock" when the level is now 1, and "CEOUpgrade" always.
    void LogCEOUpgrade(CEO& ceo);

    // Makes the run-time copies (once), sets them up and lets the factories find them.
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CEO> runTimeCopy(const std::shared_ptr<CEO>& authored);
    void makeCopies();
    static void installHooks();

    bool copied_ = false;
};

}  // namespace smokestack
