/*
 * Connects the presentation code to the world through static hooks, so the world's own code runs
 * the same with or without pictures. Install sets the template and product decorators directly and
 * leaves the remaining hooks to the classes that serve them, while Uninstall writes null to each
 * hook itself. A hook added on one side therefore needs its counterpart on the other.
 */
#include "world/look/WorldLook.h"

#include <filesystem>

#include "core/GameHooks.h"
#include "engine/render/SpriteLibrary.h"
#include "progression/AgesManager.h"
#include "ui/feedback/FloatingTexts.h"
#include "values/Multiplier.h"
#include "world/Product.h"
#include "world/WorldTemplates.h"
#include "world/controls/BuyWorkerButton.h"
#include "world/controls/FactoryGemFeedback.h"
#include "world/controls/FloorInfo.h"
#include "world/controls/ProfitSpeedStatus.h"
#include "world/look/FactoryLook.h"
#include "world/look/FloorLook.h"
#include "world/look/LotLook.h"
#include "world/look/ProductLook.h"

namespace smokestack {

std::string WorldLook::AgeFolder() {
    AgesManager* ages = AgesManager::instance();
    std::string id = ages ? ages->CurrentAgeId() : std::string();
    const std::string folder = "art/world/" + id + "/";
    std::error_code ec;
    const auto root = eng::SpriteLibrary::shared().root();
    // Without an AgesManager the id is empty, and the path would become "art/world//". The
    // error_code overload returns false instead of throwing when the lookup fails, so that case
    // also ends at the A folder.
    if (!id.empty() && std::filesystem::exists(root / folder / "floor_storey.svg", ec))
        return folder;
    return "art/world/A/";
}

void WorldLook::Install() {
    // AgeFolder runs inside the lambda, so each lot takes the age current when it is decorated,
    // not the one at Install.
    WorldTemplates::decorateLot = [](eng::GameObject& lot) { LotLook::Decorate(lot, AgeFolder()); };
    WorldTemplates::decorateFloor = [](eng::GameObject& floor) {
        FloorLook::Decorate(floor, AgeFolder());
    };
    WorldTemplates::decorateBox = [](eng::GameObject& box) { BoxLook::Decorate(box); };
    Product::decorate = &ProductLook::Decorate;
    FloatingTexts::InstallHook();
    BuyWorkerButton::InstallHooks();
    FloorInfoPopup::InstallHooks();
    FactoryGemFeedback::InstallHooks();
    ProfitSpeedStatus::InstallHooks();
}

void WorldLook::Uninstall() {
    WorldTemplates::decorateLot = nullptr;
    WorldTemplates::decorateFloor = nullptr;
    WorldTemplates::decorateBox = nullptr;
    Product::decorate = nullptr;
    WorldHooks::showFloatingText = nullptr;
    WorldHooks::setupBuyWorkerButton = nullptr;
    WorldHooks::setBuyWorkerButtonInteractable = nullptr;
    WorldHooks::infoPopupFloor = nullptr;
    WorldHooks::showFactoryCompleteFeedback = nullptr;
    ProfitBoostStatus::updateStatus = nullptr;
    ProfitBoostStatus::profit = nullptr;
}

}  // namespace smokestack
