/*
 * Copies and resets a levelled stat that lives inside another object's data.
 */
#include "values/IncrementalStatEmbedded.h"

namespace smokestack {

IncrementalStatEmbedded::IncrementalStatEmbedded(const IncrementalStatEmbedded& other)
    : VariableEmbedded(other),
      IncrementalStatOperations(other),
      initialLevel(other.initialLevel),
      thresholds(other.thresholds) {}

void IncrementalStatEmbedded::Reset() {
    // Must come first: handlers raised by the base reset read the level again.
    forgetLevel();
    VariableEmbedded::Reset();
}

}  // namespace smokestack
