/*
 * Rebuilds the CEO list from its templates and keeps the price entry current. Each rebuild
 * destroys the old entries, creates new ones filled with the CEOs that CEOsManager hands out, and
 * then gathers the effect buttons below the popup. UpdateState walks that gathered list, so its
 * two answers describe the buttons of the last rebuild. The price entry listens to the unlock stat
 * by itself and stops listening when it is destroyed.
 */
#include "progression/CEOsPopup.h"

#include "economy/NumberFormatter.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "ui/Popup.h"
#include "values/IncrementalStat.h"

namespace smokestack {

void CEOsPopup::OnAwake() {
    popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
}

void CEOsPopup::Start() {
    UpdateContent();
}

void CEOsPopup::Show() {
    UpdateContent();
    if (Popup* p = popup.get()) p->Show();
}

void CEOsPopup::UpdateContent() {
    eng::GameObject* container = itemsContainer.get();
    if (!container) return;
    eng::Scene& scene = gameObject().scene();
    // Copied because destroying a child changes the container's own list. The old entries go at
    // once, so the button search further down cannot collect theirs.
    const std::vector<eng::GameObject*> old = container->children();
    for (eng::GameObject* child : old)
        scene.destroyImmediate(*child);
    finger = nullptr;
    if (randomItemTemplate) {
        eng::GameObject& random = scene.instantiate(*randomItemTemplate, container);
        random.setName(randomItemTemplate->name);
        if (auto* view = random.getComponent<CEORandomView>()) finger = view->finger;
    }
    if (CEOsManager* manager = CEOsManager::instance())
        if (itemTemplate)
            for (const auto& ceo : manager->availableCEOs()) {
                eng::GameObject& item = scene.instantiate(*itemTemplate, container);
                item.setName(itemTemplate->name + "_" + ceo->id);  // one path per CEO
                if (auto* view = item.getComponent<CEOView>()) view->Init(ceo);
            }
    std::vector<EffectApplyButtonView*> found;
    gameObject().getComponentsInChildren(found, true);
    effectButtons.clear();
    for (EffectApplyButtonView* button : found)
        effectButtons.emplace_back(button);
}

void CEOsPopup::UpdateState() {
    bool anyReady = false;
    // Without a live button the loop changes neither flag: the list then reports not ready, but
    // used.
    bool allUsed = true;
    for (const auto& ref : effectButtons) {
        EffectApplyButtonView* button = ref.get();
        if (!button) continue;
        button->UpdateState();
        anyReady = anyReady || button->isReady();
        allUsed = allUsed && button->isUsed();
    }
    isReady_ = anyReady;
    isUsed_ = allUsed;
}

void CEORandomView::Init() {
    CEOsManager* manager = CEOsManager::instance();
    eng::Label* label = priceLbl.get();
    if (!label || !manager || !manager->ceoUnlockStat) return;
    label->setText(NumberFormatter::Format(manager->ceoUnlockStat->Cost(), NumberFormat::Amount));
    priceNotation_ = NumberFormatter::notationVersion;
}

void CEORandomView::Update() {
    // Init stores the version it wrote with, so one change of notation costs one rewrite, not one
    // per frame.
    if (priceNotation_ != NumberFormatter::notationVersion) Init();
}

void CEORandomView::Start() {
    Init();
    CEOsManager* manager = CEOsManager::instance();
    if (!manager || !manager->ceoUnlockStat) return;
    std::shared_ptr<IValue> stat = manager->ceoUnlockStat;
    // The handler holds a bare this, so it checks the token before touching the component.
    auto life = lifeToken();
    handler_ = stat->OnValueChanged().add([this, life] {
        if (life->alive) Init();
    });
    // Kept weakly, so this entry does not prolong the stat's life.
    subscribed_ = stat;
}

void CEORandomView::OnDestroy() {
    // The lock is empty when Start never subscribed or the stat is already gone; there is nothing
    // to remove then.
    if (auto stat = subscribed_.lock()) stat->OnValueChanged().remove(handler_);
}

void CEOView::Init(std::shared_ptr<CEO> shown) {
    ceo = std::move(shown);
    if (eng::Image* image = iconImg.get()) image->sprite = ceo ? ceo->icon() : nullptr;
    if (eng::Label* label = nameLbl.get()) label->setText(ceo ? ceo->ceoName : std::string());
}

void CEOView::UpdatePopup() {
    // The rebuild destroys the container's entries, normally this one too, so don't use the entry
    // after this call.
    if (auto* list = gameObject().getComponentInParent<CEOsPopup>(true)) list->UpdateContent();
}

CEO* CEOViewCEO::Value() const {
    CEOView* view = ceoView.get();
    return view ? view->ceo.get() : nullptr;
}

}  // namespace smokestack
