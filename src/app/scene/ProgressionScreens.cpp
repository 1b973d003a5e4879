#include "app/scene/ProgressionScreens.h"

#include <memory>

#include "app/scene/UiBuild.h"
#include "core/content/Content.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "progression/CollectionPopup.h"
#include "progression/UpgradeModeManager.h"
#include "ui/Popup.h"
#include "ui/views/StringTextView.h"

namespace smokestack::scene {

namespace {

constexpr const char* kUpgradeModes = "UpgradeModes";
constexpr int kAlbumOrder = 12;  // over the world's dialogs, under the welcome-back one
constexpr eng::Vec2 kItemCell{128, 128};
constexpr float kRowWidth = 880;

// One product: its icon dimmed, and the same icon filling up from the bottom.
eng::PrefabPtr itemTemplate() {
    return eng::makePrefab("CollectionItem", [](eng::GameObject& o) {
        eng::RectTransform::ensure(o).setSizeDelta(kItemCell);
        auto& back = o.addComponent<eng::Image>();
        back.sprite = eng::SpriteLibrary::shared().get("art/ui/collection_slot.svg");
        auto& icon = image(o, "Icon", "", Anchor::center(), {0, 0}, kItemCell - eng::Vec2{24, 24});
        auto& fill = image(o, "Fill", "", Anchor::center(), {0, 0}, kItemCell - eng::Vec2{24, 24});
        fill.type = eng::ImageType::Filled;
        fill.fillMethod = eng::FillMethod::Vertical;
        fill.fillAmount = 0;
        auto& item = o.addComponent<CollectionItem>();
        item.iconImg = eng::Ref<eng::Image>(&icon);
        item.iconFillImg = eng::Ref<eng::Image>(&fill);
        // Collected: the icon in full colour behind its fill; not yet: a dark shape.
        item.unlockedBGColor = eng::Color{1, 1, 1, 0.45f};
        item.lockedColor = eng::Color{0.1f, 0.08f, 0.2f, 0.55f};
    });
}

// One factory: its logo at the left, its products in two rows of five at the right.
eng::PrefabPtr rowTemplate() {
    eng::PrefabPtr item = itemTemplate();
    return eng::makePrefab("CollectionFactory", [item](eng::GameObject& o) {
        eng::RectTransform::ensure(o).setSizeDelta({kRowWidth, 2 * kItemCell.y + 30});
        auto& card = o.addComponent<eng::Image>();
        card.sprite = eng::SpriteLibrary::shared().get("art/ui/panel.svg");
        card.type = eng::ImageType::Sliced;
        card.sliceBorder = {64, 64, 64, 64};
        card.sliceScale = 0.5f;
        card.color = palette::kCream;
        auto& logo = image(o, "Logo", "", Anchor::left(), {20, 0}, {170, 170});
        auto& grid = element(o, "Items", Anchor::right(), {-16, 0},
                             {5 * kItemCell.x + 4 * 6, 2 * kItemCell.y + 6});
        auto& layout = grid.gameObject().addComponent<eng::GridLayoutGroup>();
        layout.cellSize = kItemCell;
        layout.spacing = {6, 6};
        layout.constraint = eng::GridConstraint::FixedColumnCount;
        layout.constraintCount = 5;
        auto& row = o.addComponent<CollectionFactory>();
        row.logoImg = eng::Ref<eng::Image>(&logo);
        row.itemsContainer = eng::Ref<eng::GameObject>(&grid.gameObject());
        row.itemTemplate = item;
        row.lockedColor = eng::Color{0.1f, 0.08f, 0.2f, 0.5f};
    });
}

void buildAlbum(eng::Scene& scene) {
    eng::GameObject& canvas = overlayCanvas(scene, "CollectionCanvas", kAlbumOrder);
    Dialog d = dialog(canvas, "CollectionPopup", "Collection", {960, 1560});
    eng::Label& total = label(*d.panel, "Total", "0/0", 60, Anchor::top(), {0, -250}, {600, 80});
    total.color = palette::kGold;
    total.outline = 5;
    inkLabel(*d.panel, "Caption", "Products of this age", 36, {0, 612}, {700, 50});

    auto& view = element(*d.panel, "List", Anchor::center(), {0, -130}, {kRowWidth, 1160});
    auto& scroll = view.gameObject().addComponent<eng::ScrollView>();
    auto& rows = eng::RectTransform::create(scene, "Rows", &view.gameObject());
    rows.setAnchors({0, 1}, {1, 1});
    rows.setPivot({0.5f, 1});
    rows.setSizeDelta({0, 0});
    auto& layout = rows.gameObject().addComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 16;
    layout.childAlignment = eng::ChildAlignment::UpperCenter;
    rows.gameObject().addComponent<eng::ContentSizeFitter>().verticalFit =
        eng::FitMode::PreferredSize;
    scroll.setContent(&rows);

    auto& album = d.root->addComponent<CollectionPopup>();
    album.itemsContainer = eng::Ref<eng::GameObject>(&rows.gameObject());
    album.itemTemplate = rowTemplate();
    album.currentTotal = eng::Ref<eng::Label>(&total);
    album.popup = eng::Ref<Popup>(d.popup);
}

// The switch's button at the bottom left, above the lot arrow: the mode's text on it.
void buildToggle(eng::GameObject& hud) {
    eng::Button& b = button(hud, "UpgradeMode", "art/ui/button_blue.svg",
                            Anchor{{0, 0}, {0, 0}, {0, 0}}, {20, 170}, {170, 110});
    eng::Label& text =
        label(b.gameObject(), "Text", "x1", 52, Anchor::stretch(), {0, 4}, {-20, -20});
    text.outline = 4;
    auto& view = text.gameObject().addComponent<StringTextView>();
    view.value = std::make_shared<UpgradeModeDescription>();
    view.updateDelay = 0.1f;
    b.gameObject().addComponent<UpgradeModeToggleButton>();
}

// The album's button, above the switch.
void buildAlbumButton(eng::GameObject& hud) {
    eng::Button& b =
        button(hud, "CollectionButton", "", Anchor{{0, 0}, {0, 0}, {0, 0}}, {25, 300}, {160, 160});
    image(b.gameObject(), "Icon", "art/ui/collection.svg", Anchor::stretch(), {0, 0}, {0, 0});
    b.gameObject().addComponent<CollectionPopupButton>();
}

}  // namespace

void buildProgressionScreens(eng::Scene& scene, const content::Content& content) {
    auto settings = content.get<UpgradeModeSettings>(kUpgradeModes);
    if (!settings)
        eng::log::errorf("No UpgradeModeSettings '{0}': upgrades buy one level at a time",
                         kUpgradeModes);
    auto& manager = scene.createObject("UpgradeModeManager").addComponent<UpgradeModeManager>();
    if (settings) {
        manager.persistent = settings->persistent;
        manager.modes = settings->modes;
        manager.UpdateMode();
    }
    buildAlbum(scene);
    eng::GameObject* canvas = scene.findObject("Canvas");
    eng::GameObject* hud = canvas ? canvas->find("HUD") : nullptr;
    if (!hud) {
        eng::log::error("No HUD: the upgrade switch and the album have no buttons");
        return;
    }
    buildToggle(*hud);
    buildAlbumButton(*hud);
}

}  // namespace smokestack::scene
