/*
 * Carries kept values across a preferences wipe: hold all, erase, then save them back.
 */
#include "persistence/ResetProgress.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"

namespace smokestack {

void ResetProgress::Apply() {
    for (const auto& value : keptValues)
        if (value) value->HoldValue();
    eng::prefs().deleteAll();
    for (const auto& value : keptValues)
        if (value) value->SaveHeldValue();
    // Requested last, after the held values are saved.
    eng::scene().requestReload();
}

}  // namespace smokestack
