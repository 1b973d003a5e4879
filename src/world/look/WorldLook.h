#pragma once

#include <string>

namespace smokestack {

namespace content {
class Content;
}

// The factory world's look in the window: dresses the world's templates (lots, factories,
// floors, products, conveyor boxes) with their pictures and world-space controls, and fills
// the world's presentation hooks (floating texts, buy-worker buttons, the floor info popup,
// the completion feedback, the profit boost status).
class WorldLook {
public:
    static void Install();
    // Takes the dressing off the templates again (the logic-only world of tests).
    static void Uninstall();
    // The art folder of the current age's world pieces ("art/world/A/").
    static std::string AgeFolder();
};

}  // namespace smokestack
