/*
 * Builds the welcome-back dialog and wires it to its trigger. IdleGainsPopup holds the shortest
 * absence and a show callback that opens the popup; the amount row reads the storages' total; the
 * Collect button applies the collect effect, starts the coins and closes the dialog. A missing
 * effect or minimum time is logged, and the dialog is built all the same.
 */
#include "app/scene/AwayGainsScene.h"

#include <memory>

#include "app/scene/UiBuild.h"
#include "core/IdleGainsPopup.h"
#include "engine/content/Content.h"
#include "economy/NumberFormat.h"
#include "economy/Resource.h"
#include "economy/views/CashFly.h"
#include "economy/views/ResourceAccessors.h"
#include "economy/views/SceneObjectAccessors.h"
#include "effects/IEffect.h"
#include "engine/Log.h"
#include "ui/Popup.h"
#include "ui/views/IValueValueTextView.h"
#include "values/Adapters.h"
#include "world/WorldAccessors.h"

namespace smokestack::scene {

namespace {

constexpr int POPUP_ORDER = 20;  // over the HUD and the world's dialogs
constexpr const char* kMinIdleTime = "MinIdleTime";
constexpr const char* kCollectAll = "CollectAllStoragesEffect";
constexpr int COINS = 15;
constexpr float COINS_SPREAD = 220;

// The amount waiting in the storages, with the coin in front.
void buildAmount(eng::GameObject& panel) {
    auto& row = element(panel, "Amount", Anchor::center(), {0, -10}, {760, 150});
    image(row.gameObject(), "Coin", "art/ui/coin.svg", Anchor::left(), {40, 0}, {120, 120});
    eng::Label& amount =
        label(row.gameObject(), "Value", "", 96, Anchor::right(), {-20, 0}, {560, 140});
    amount.color = palette::kGold;
    amount.outline = 5;
    // The label is created empty and this view fills it. Both delays are 0.1, so the total
    // refreshes at the same pace with or without focus.
    auto& view = amount.gameObject().addComponent<IValueValueTextView>();
    view.value = std::make_shared<TotalStorageValue>();
    view.format = NumberFormat::Amount;
    view.updateDelay = 0.1f;
    view.updateDelayNonFocus = 0.1f;
}

}  // namespace

void buildAwayGains(eng::Scene& scene, const content::Content& content) {
    // Looked up once here and captured by the button's callback, which checks it for null.
    auto collectAll = content.get<IEffect>(kCollectAll);
    if (!collectAll)
        eng::log::errorf("No effect '{0}': the welcome-back dialog only closes", kCollectAll);

    eng::GameObject& canvas = overlayCanvas(scene, "AwayGainsCanvas", POPUP_ORDER);
    Dialog d = dialog(canvas, "AwayGainsPopup", "Welcome back!", {880, 720});
    eng::GameObject& p = *d.panel;
    eng::Label& message =
        inkLabel(p, "Message", "While you were away, your storages filled up with", 44, {0, 150},
                 {720, 130});
    message.wrap = true;
    buildAmount(p);

    eng::Button& collect =
        button(p, "Collect", "art/ui/button_green.svg", Anchor::bottom(), {0, 70}, {520, 140});
    eng::Label& caption =
        label(collect.gameObject(), "Label", "Collect", 60, Anchor::stretch(), {0, 0}, {-40, -20});
    caption.outline = 4;

    // The coins fly from the button into the money counter, which climbs as they land.
    auto coins = std::make_shared<CashFly>();
    coins->bitTemplate = std::make_shared<ResourceBitTemplate>();
    // The count is fixed: 15 coins fly whether the storages held a little or a lot.
    coins->count = std::make_shared<AbsoluteValue>(COINS);
    coins->origin = std::make_shared<FixedSceneObject>(&collect.gameObject());
    coins->target = std::make_shared<ResourceDisplay>();
    coins->distance = COINS_SPREAD;
    coins->resource = content.get<Resource>("Money");

    // A Ref rather than a pointer: both callbacks below outlive this function and check that the
    // popup still exists before using it.
    eng::Ref<Popup> shown(d.popup);
    // The coins fly only when the effect was ready and applied. The dialog hides in either case,
    // so a missing or unready effect can't keep the player stuck in it.
    collect.onClick.add([shown, collectAll, coins] {
        if (collectAll && collectAll->IsReady()) {
            collectAll->Apply();
            coins->Apply();
        }
        if (Popup* open = shown.get()) open->Hide();
    });

    auto& gains = d.root->addComponent<IdleGainsPopup>();
    gains.minIdleTime = content.get<IValue>(kMinIdleTime);
    if (!gains.minIdleTime)
        eng::log::errorf("No value '{0}': the welcome-back dialog follows any absence",
                         kMinIdleTime);
    gains.show = [shown] {
        if (Popup* open = shown.get()) open->Show();
    };
}

}  // namespace smokestack::scene
