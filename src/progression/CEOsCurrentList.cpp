/*
 * Builds a strip of items, one for each unlocked CEO, and rebuilds it from nothing at every change
 * of the unlock stat. A click on an item hands its CEO to the single-CEO popup.
 */
#include "progression/CEOsCurrentList.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/CEO.h"
#include "progression/CEOIndividualPopup.h"
#include "progression/CEOsManager.h"
#include "values/IncrementalStat.h"

namespace smokestack {

void CEOsCurrentList::Awake() {
    UpdateContent();
    CEOsManager* manager = CEOsManager::instance();
    if (!manager || !manager->ceoUnlockStat) return;
    std::shared_ptr<IValue> stat = manager->ceoUnlockStat;
    auto life = lifeToken();
    handler_ = stat->OnValueChanged().add([this, life] {
        if (life->alive) UpdateContent();
    });
    // Kept weakly, so the strip does not hold the stat alive and OnDestroy removes the handler
    // only if the stat still exists.
    subscribed_ = stat;
}

void CEOsCurrentList::OnDestroy() {
    if (auto stat = subscribed_.lock()) stat->OnValueChanged().remove(handler_);
}

void CEOsCurrentList::UpdateContent() {
    eng::Scene& scene = gameObject().scene();
    // Held as a separate list, so destroying the children does not disturb the loop over them.
    const std::vector<eng::GameObject*> old = gameObject().children();
    for (eng::GameObject* child : old)
        scene.destroyImmediate(*child);
    CEOsManager* manager = CEOsManager::instance();
    if (!manager || !itemTemplate) return;
    for (const auto& ceo : manager->unlockedCEOs()) {
        eng::GameObject& item = scene.instantiate(*itemTemplate, &gameObject());
        item.setName(itemTemplate->name + "_" + ceo->id);
        if (auto* view = item.getComponent<CEOItem>()) view->Init(ceo);
    }
}

void CEOItem::Init(std::shared_ptr<CEO> shown) {
    ceo = std::move(shown);
    if (eng::Image* image = iconImg.get()) image->sprite = ceo ? ceo->icon() : nullptr;
    if (eng::Button* button = openBtn.get()) {
        auto life = lifeToken();
        // Each call adds another handler, so an item is set up once; UpdateContent makes new items
        // instead of reusing old ones.
        button->onClick.add([this, life] {
            if (life->alive) OpenPopup();
        });
    }
}

void CEOItem::OpenPopup() {
    if (CEOIndividualPopup* popup = CEOIndividualPopup::instance()) popup->Show(ceo);
}

}  // namespace smokestack
