/*
 * Fills a popup with buttons for factory kinds that no lot holds yet and hands the chosen index to
 * the caller. Show rebuilds the buttons from the template on each call, and Init gives each one a
 * callback that hides the popup before reporting the choice. The index is the kind's position in
 * the manager's list, the same number that IsBuilt compares with each lot's FactoryIndex.
 */
#include "world/controls/FactoryPopup.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/Popup.h"
#include "world/FactoriesManager.h"
#include "world/FactoryData.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

namespace smokestack {

// ---- FactoryButton ---------------------------------------------------------------------------

void FactoryButton::Awake() {
    button_ = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    if (eng::Button* b = button_.get()) {
        auto life = lifeToken();
        b->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
}

void FactoryButton::Init(const FactoryData& data, int i, std::function<void()> cb) {
    callback = std::move(cb);
    index = i;
    if (eng::Image* logo = logoImg.get()) logo->sprite = data.logo();
    if (eng::Label* nameText = nameLbl.get()) nameText->setText(data.factoryName());
    // Takes the kind's colour but keeps the picture's own alpha.
    if (eng::Image* tint = colorImg.get()) tint->color = data.color.withAlpha(tint->color.a);
    // Falls back to a lookup for the case where Init comes before Awake has filled button_.
    if (eng::Button* b = button_ ? button_.get() : gameObject().getComponent<eng::Button>())
        b->interactable = !FactoryPopup::IsBuilt(i);
}

void FactoryButton::OnClick() {
    if (callback) callback();
}

// ---- FactoryPopup ----------------------------------------------------------------------------

void FactoryPopup::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
}

bool FactoryPopup::IsBuilt(int index) {
    LotsContainer* lots = LotsContainer::instance();
    if (!lots) return false;
    for (const auto& ref : lots->Lots())
        if (Lot* lot = ref.get(); lot && lot->FactoryIndex() == index) return true;
    return false;
}

void FactoryPopup::Show(std::function<void(int index)> callback) {
    if (eng::GameObject* container = buttonsContainer.get()) {
        // The children are gathered in a separate list first, since destroying them while walking
        // the container's own list would upset the loop.
        std::vector<eng::GameObject*> children = container->children();
        for (eng::GameObject* child : children)
            eng::scene().destroyImmediate(*child);
        FactoriesManager* catalogue = FactoriesManager::instance();
        // Stands in when there is no manager, so the popup still opens, without buttons.
        static const FactoryList empty;
        const auto& kinds = catalogue ? catalogue->factories() : empty;
        int made = 0;
        for (int i = 0; i < static_cast<int>(kinds.size()) && made < PROPOSED_FACTORIES; ++i) {
            // Skipped kinds don't use up a place: if kinds 0 and 2 are built, the first buttons
            // are for 1 and 3.
            if (IsBuilt(i) || !kinds[i] || !factoryButtonTemplate) continue;
            eng::GameObject& object = eng::scene().instantiate(*factoryButtonTemplate, container);
            object.setName("Factory" + std::to_string(i));  // for scripted sessions
            FactoryButton* button = object.getComponentInChildren<FactoryButton>(true);
            if (!button) continue;
            auto life = lifeToken();
            button->Init(*kinds[i], i, [life, this, callback, i] {
                if (!life->alive) return;
                if (Popup* p = popup.get()) p->Hide();
                if (callback) callback(i);
            });
            ++made;
        }
    }
    if (Popup* p = popup.get()) p->Show();
}

}  // namespace smokestack
