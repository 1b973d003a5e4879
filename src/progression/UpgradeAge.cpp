/*
 * Starts the transition to the next age; with no next age, or no ages manager, it shows the
 * coming-soon popup instead, or logs an error without one.
 */
#include "progression/UpgradeAge.h"

#include "engine/Log.h"
#include "progression/AgeTransition.h"
#include "progression/AgesManager.h"
#include "rewards/ComingSoonPopup.h"

namespace smokestack {

void UpgradeAge::Apply() {
    AgesManager* ages = AgesManager::instance();
    if (!ages || !ages->HasNextAge()) {
        if (ComingSoonPopup* popup = ComingSoonPopup::instance())
            popup->Show();
        else
            eng::log::error("The last age is reached and there is no coming-soon popup");
        return;
    }
    AgeTransition::PlayNextAge();
}

}  // namespace smokestack
