/*
 * Builds the album from the top down: showing it recreates one row per factory, each row recreates
 * one item per product, and each item receives its sprite, lit state and fill. The lit state comes
 * from the factory data's highest floor count, but the fill is read from the factory linked to
 * that data, so a lit product can still have an empty fill. Rows are not refreshed between
 * rebuilds.
 */
#include "progression/CollectionPopup.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/CollectionCount.h"
#include "ui/Popup.h"
#include "values/IncrementalStatEmbedded.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryData.h"
#include "world/Floor.h"

namespace smokestack {

namespace {

void destroyChildren(eng::GameObject& o) {
    // A copy: destroying takes the children out of the list.
    const std::vector<eng::GameObject*> children = o.children();
    for (eng::GameObject* c : children)
        eng::scene().destroyImmediate(*c);
}

}  // namespace

double CurrentCollectionCount::Value() const {
    const FactoriesManager* m = FactoriesManager::instance();
    return m ? m->currentCollectionCount() : 0;
}

void CollectionItem::Init(eng::SpritePtr product, bool unlocked, float completionRate) {
    if (eng::Image* icon = iconImg.get()) {
        icon->sprite = product;
        icon->color = unlocked ? unlockedBGColor : lockedColor;
    }
    if (eng::Image* fill = iconFillImg.get()) {
        // The last use of product, so it can be moved from here; the icon has to take its copy
        // first.
        fill->sprite = std::move(product);
        fill->fillAmount = completionRate;
    }
}

float CollectionFactory::CompletionRate(const FactoryData& factoryData, int index) {
    // The chain may end at any link: no factory, no such floor or no stat all give 0.
    const Factory* factory = factoryData.factory.get();
    const Floor* floor = factory ? factory->GetFloor(index) : nullptr;
    const auto* stat = floor ? floor->floorStat.get() : nullptr;
    if (!stat) return 0;
    // Adding 1 to both parts avoids a division by zero when there are no thresholds, and shows
    // some fill from the start. With 4 thresholds, level 0 gives 1/5 = 0.2, level 1 gives 0.4 and
    // level 4 gives 1.
    return static_cast<float>(stat->ThresholdLevel() + 1) /
           static_cast<float>(stat->ThresholdsCount() + 1);
}

void CollectionFactory::Init(FactoryData& factoryData) {
    const int reached = factoryData.maxFloorCount();
    if (eng::Image* logo = logoImg.get()) {
        logo->sprite = factoryData.logo();
        logo->color = reached > 0 ? UNLOCKED_COLOR : lockedColor;
    }
    eng::GameObject* items = itemsContainer.get();
    if (!items || !itemTemplate) return;
    destroyChildren(*items);
    for (std::size_t i = 0; i < factoryData.products.size(); ++i) {
        eng::GameObject& o = eng::scene().instantiate(*itemTemplate, items);
        if (auto* item = o.getComponent<CollectionItem>()) {
            const int floor = static_cast<int>(i);
            // Floors count from 0, so with 3 floors reached the products 0, 1 and 2 are lit and
            // product 3 is not.
            item->Init(factoryData.productIcon(i), floor < reached,
                       CompletionRate(factoryData, floor));
        }
    }
}

void CollectionPopup::Rebuild() {
    const FactoriesManager* m = FactoriesManager::instance();
    eng::GameObject* rows = itemsContainer.get();
    if (!rows || !itemTemplate) return;
    // Cleared before the manager is checked: without one the album ends up empty instead of
    // showing old rows, and the total keeps its text.
    destroyChildren(*rows);
    if (!m) return;
    for (const FactoryList& age : m->agesFactories)
        for (const auto& data : age) {
            if (!data) continue;
            eng::GameObject& o = eng::scene().instantiate(*itemTemplate, rows);
            if (auto* row = o.getComponent<CollectionFactory>()) row->Init(*data);
        }
    if (eng::Label* total = currentTotal.get())
        total->setText(
            eng::format("{0}/{1}", m->currentCollectionCount(), m->totalCollectionCount()));
}

void CollectionPopup::Show() {
    Rebuild();
    if (Popup* p = popup.get()) p->Show();
}

void CollectionPopupButton::Awake() {
    if (auto* b = gameObject().getComponent<eng::Button>()) {
        // The click handler can outlive this component, so it tests the token before using this.
        auto life = lifeToken();
        b->onClick.add([life, this] {
            if (life->alive) OpenPopup();
        });
    }
}

void CollectionPopupButton::OpenPopup() {
    if (CollectionPopup* album = CollectionPopup::instance()) album->Show();
}

}  // namespace smokestack
