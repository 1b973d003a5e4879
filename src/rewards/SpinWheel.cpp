/*
 * Passes the spin on to the popup, if one exists.
 */
#include "rewards/SpinWheel.h"

#include "rewards/SpinWheelPopup.h"

namespace smokestack {

void SpinWheel::Apply() {
    if (SpinWheelPopup* popup = SpinWheelPopup::instance()) popup->Spin();
}

}  // namespace smokestack
