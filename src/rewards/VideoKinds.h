#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers what content authors for rewarded videos: "WatchRV" (a reward paid for a video)
// and "RVBoostOffers" (the cards of the video-boost popup).
void registerVideoKinds(content::ContentRegistry& registry);

}  // namespace smokestack
