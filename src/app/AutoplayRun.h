#pragma once

namespace smokestack {

struct Options;

// smokestack --autoplay: the automatic player plays a fresh game headless, following the
// strategy authored in the content (the AutoPlayStrategy asset), for --sim-seconds of game time
// (6 h by default) in frames of 1/60 s of real time, as fast as the machine allows. Prints the
// milestone table at the end and, with --report DIR, writes the pacing report there. With
// --sessions it plays in the sessions of a pattern, the game in the background between them,
// for --sim-seconds of real time (14 days by default). Returns the process exit status.
int runAutoplay(const Options& options);

}  // namespace smokestack
