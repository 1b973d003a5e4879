#pragma once

namespace eng {
class Scene;
}

namespace smokestack::scene {

// The looping background track (a content path).
inline constexpr const char* MUSIC_TRACK = "audio/music.ogg";

// The music, the sound effects and the haptics: the sound manager with its track, the
// vibration manager, the haptics switch and the effect manager with the haptic of each sound
// cue.
void buildAudio(eng::Scene& scene);

}  // namespace smokestack::scene
