#pragma once

namespace eng {
class Scene;
}
namespace smokestack::content {
class Content;
}

namespace smokestack::scene {

// The worker and video-floor records (before the lots, whose factories ask them), and the hook
// that reads them back once the remote configuration is in.
void buildVideoRecords(eng::Scene& scene);
// Rewarded videos: the video offers of the rewards and of the factory world, the video-boost
// popup and its button on the HUD.
void buildVideos(eng::Scene& scene, const content::Content& content);

}  // namespace smokestack::scene
