#pragma once

namespace smokestack {

class Factory;
class Floor;

// The rewarded-video offers of the factory world (new-features group): a floor's free worker
// and a factory's free floor, with their loading state while no video is ready.
namespace video_offers_look {

// The free-worker button, where the upgrade button stands once the floor has its worker; it
// shows and hides with the floor's hire button.
void BuildFreeWorker(Floor& floor);
// The free-floor button beside the buy-floor button, with its video counter.
void BuildFreeFloor(Factory& factory);

}  // namespace video_offers_look

}  // namespace smokestack
