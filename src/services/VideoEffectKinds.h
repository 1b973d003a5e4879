#pragma once

namespace smokestack::content {
class ContentRegistry;
}

namespace smokestack {

// Effects that go through a rewarded video.
void registerVideoEffectKinds(content::ContentRegistry& registry);

}  // namespace smokestack
