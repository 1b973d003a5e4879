#pragma once

namespace eng {
class Scene;
}

namespace smokestack::scene {

// The dialog that tells the player their saved game was unreadable and a backup was used, and
// how much play the backup misses.
void buildBackupRestored(eng::Scene& scene);

}  // namespace smokestack::scene
