/*
 * Draws a random stop angle, turns the wheel to it and applies the effect of the segment that ends
 * under the pointer. The result is fixed before the wheel moves: targetRotation and the number of
 * items decide the segment, and the tween just plays it out. Items and rewards are matched by
 * index, so both lists must keep the same order.
 */
#include "rewards/SpinWheelPopup.h"

#include <cmath>

#include "effects/IEffect.h"
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "rewards/SpinWheelItem.h"
#include "ui/Popup.h"

namespace smokestack {

float SpinWheelPopup::itemAngle() const {
    // An empty wheel counts as one full circle, which avoids a division by zero.
    return items.empty() ? 360.0f : 360.0f / static_cast<float>(items.size());
}

void SpinWheelPopup::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
}

void SpinWheelPopup::Show() {
    for (std::size_t i = 0; i < items.size() && i < rewards.size(); ++i)
        if (SpinWheelItem* item = items[i].get()) item->Init(rewards[i]);
    if (Popup* p = popup.get()) p->Show();
}

int SpinWheelPopup::PositiveModulo(int n, int mod) {
    // % keeps the sign of the dividend: -25 % 8 is -1, and adding 8 gives 7.
    return ((n % mod) + mod) % mod;
}

float SpinWheelPopup::NudgedOffBorder(float target, float angle) {
    // Borders lie half a segment from the centres. With 8 items (45 degrees), 1100 leaves 20,
    // which is 2.5 from the border at 22.5, so the stop becomes 1110 and the segment 7 instead of
    // 0.
    if (std::fabs(std::fmod(target, angle) - angle / 2) < BORDER_MARGIN)
        return target + BORDER_NUDGE;
    return target;
}

int SpinWheelPopup::SegmentIndex(float target, float angle, int count) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const int k = static_cast<int>(std::nearbyint(-target / angle));
    return PositiveModulo(k, count);
}

void SpinWheelPopup::Spin() {
    targetRotation = NudgedOffBorder(eng::random().range(minRotation, maxRotation), itemAngle());
    eng::GameObject* turning = wheel.get();
    if (!turning) {
        // Without a wheel to turn, the drawn segment is paid at once.
        OnSpinComplete();
        return;
    }
    eng::Transform& t = turning->transform();
    // A second spin starts where the first stopped, within the first turn, so it runs forwards
    // to its own absolute angle.
    eng::Vec3 angles = t.localEulerAngles();
    angles.z = std::fmod(angles.z, 360.0f);
    if (angles.z < 0) angles.z += 360;
    t.setLocalEulerAngles(angles);
    const float duration = rotationSpeed > 0 ? targetRotation / rotationSpeed : 0;
    auto life = lifeToken();
    spin_ = eng::tweens()
                .rotateLocalZTo(t, targetRotation, duration)
                .ease(eng::Ease::OutQuad)
                .onComplete([this, life] {
                    // The tween can outlive the popup, so the token is checked before the popup is
                    // touched.
                    if (life->alive) OnSpinComplete();
                });
}

void SpinWheelPopup::OnSpinComplete() {
    const int n = static_cast<int>(items.size());
    if (n == 0) return;
    const int index = SegmentIndex(targetRotation, itemAngle(), n);
    if (index >= static_cast<int>(rewards.size()) || !rewards[index].rewardEffect) {
        eng::log::errorf("Spin wheel: no reward for segment {0}", index);
        return;
    }
    rewards[index].rewardEffect->Apply();
}

}  // namespace smokestack
