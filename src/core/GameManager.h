#pragma once

#include "core/MonoSingleton.h"
#include "core/NotificationJob.h"
#include "engine/Event.h"

namespace smokestack {

// App set-up and app-wide switches: the frame rate, the notification builders, the remote
// switches other systems read, and two test switches.
class GameManager : public MonoSingleton<GameManager> {
public:
    eng::Event<> hideFinger;          // the first-launch tapping hint must disappear
    bool lastPreventSwipeUp = false;  // last seen preventSwipeUp of the remote record
    bool infiniteyMoney = false;      // test switch: every price is affordable and nothing is spent

    // The auto-collect switch of the remote record.
    static bool storageAutoCollect();
    // True when the store holds "ab_newfeatures2" and that integer is above 0.
    static bool newFeatures();

    bool InfiniteyMoney() const { return infiniteyMoney; }
    void SetInfiniteyMoney(bool on) { infiniteyMoney = on; }
    // Test action: toggles infiniteyMoney.
    void InfiniteMoney() { infiniteyMoney = !infiniteyMoney; }
    // Test action: moves the device to the other new-features group, then quits the app.
    static void SwitchGroup();
    // True when the pointer is over an element of the screen interface.
    static bool IsPointerOverUIElement();

    static NotificationJob FactoriesFullNotification();
    static NotificationJob LongTimeNoSeeNotification();
    static NotificationJob PermitNotification();
    static NotificationJob Day3Notification();

    void Start() override;
    void Update() override;
};

}  // namespace smokestack
