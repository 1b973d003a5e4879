/*
 * Both gates ask AgeTransition afresh at each check; without an AgesManager, NextAgeAvailable
 * stays closed.
 */
#include "app/autoplay/AgeGates.h"

#include "progression/AgeTransition.h"
#include "progression/AgesManager.h"

namespace smokestack {

bool NextAgeAvailable::IsReady() {
    AgesManager* ages = AgesManager::instance();
    return ages && ages->HasNextAge() && !AgeTransition::Running();
}

bool NoAgeChange::IsReady() {
    return !AgeTransition::Running();
}

}  // namespace smokestack
