#pragma once

namespace smokestack::world_switches {

// The new-features switch (a floor waits for its worker), read from the store at most once a
// frame: the factory world asks for it for every floor many times a frame, and it only changes
// between launches.
bool newFeatures();

}  // namespace smokestack::world_switches
