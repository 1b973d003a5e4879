#pragma once

namespace smokestack {

struct Options;

// smokestack --autoplay: the automatic player plays a fresh game headless, following the
// strategy authored in the content (the AutoPlayStrategy asset), for --sim-seconds of game time
// (6 h by default) in frames of 1/60 s of real time, as fast as the machine allows. Prints the
// milestone table at the end and, with --report DIR, writes the pacing report there. Returns
// the process exit status.
int runAutoplay(const Options& options);

}  // namespace smokestack
