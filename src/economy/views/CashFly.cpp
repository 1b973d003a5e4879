/*
 * Builds a burst request from the accessors at the moment of Apply and hands it to the game's
 * burst hook, or lands the bits directly when no hook is set. Either way progress comes back
 * through bitLanded.
 */
#include "economy/views/CashFly.h"

#include "economy/Resource.h"
#include "economy/views/SceneObjectAccessors.h"
#include "values/Accessors.h"
#include "values/Adapters.h"
#include "values/IncrementalStatCore.h"

namespace smokestack {

CashFly::CashFly(eng::PrefabPtr bitTemplate, int count, eng::GameObject* origin,
                 eng::GameObject* target, float distance)
    : bitTemplate(std::make_shared<ConstantAccessor<eng::PrefabPtr>>(std::move(bitTemplate))),
      count(std::make_shared<AbsoluteValue>(count)),
      origin(std::make_shared<FixedSceneObject>(origin)),
      target(std::make_shared<FixedSceneObject>(target)),
      distance(distance) {}

void CashFly::Apply() {
    RewardBurstRequest request;
    request.bitTemplate = bitTemplate ? bitTemplate->Value() : nullptr;
    request.count = WholeNumber(valueOr(count, 0));
    request.origin = origin ? origin->Value() : nullptr;
    request.target = target ? target->Value() : nullptr;
    request.distance = distance;
    request.timeOut = TIME_OUT;
    request.timeIn = TIME_IN;
    request.timeInBetween = TIME_IN_BETWEEN;
    // The callback holds its own shared pointer, so the resource stays alive for bits that land
    // after this effect is gone.
    if (resource)
        request.bitLanded = [r = resource](int index, int total) {
            r->DisplayCatchUp(index, total);
        };
    if (GameHooks::rewardBurst)
        GameHooks::rewardBurst(request);
    else
        LandAllBitsAtOnce(request);
}

// With a count of 3 the callback gets (0, 3), (1, 3) and (2, 3); a count of zero or less lands
// nothing.
void CashFly::LandAllBitsAtOnce(const RewardBurstRequest& request) {
    if (!request.bitLanded) return;
    for (int i = 0; i < request.count; ++i)
        request.bitLanded(i, request.count);
}

}  // namespace smokestack
