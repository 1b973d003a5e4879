#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers the levelled stats ("IncrementalStat", "IncrementalStatEmbedded") and the values
// that show their numbers.
void registerStatKinds(content::ContentRegistry& registry);

}  // namespace smokestack
