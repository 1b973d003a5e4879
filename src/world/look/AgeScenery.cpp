/*
 * Watches the current age and swaps the skyline sprite when its id changes.
 */
#include "world/look/AgeScenery.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/AgesManager.h"
#include "world/look/WorldLook.h"

namespace smokestack {

void AgeScenery::Start() {
    AgesManager* ages = AgesManager::instance();
    // Only remembers the age and loads nothing, so the skyline must already show the starting
    // age's picture.
    shownAge_ = ages ? ages->CurrentAgeId() : std::string();
}

void AgeScenery::Update() {
    AgesManager* ages = AgesManager::instance();
    if (!ages || ages->CurrentAgeId() == shownAge_) return;
    // Stored first, so each change loads the sprite once rather than on every update.
    shownAge_ = ages->CurrentAgeId();
    if (eng::SpriteRenderer* s = skyline.get())
        s->sprite = eng::SpriteLibrary::shared().get(WorldLook::AgeFolder() + "skyline.svg");
}

}  // namespace smokestack
