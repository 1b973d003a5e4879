/*
 * Builds the upgrade-amount switch, the collection album and the skill tree, with their buttons on
 * the HUD. The upgrade manager comes first, then the two dialogs, and last the buttons, which are
 * skipped with an error when there is no HUD. Both dialogs follow one pattern: a scroll view over
 * a column that grows with its rows, and a popup component that gets the column and a template for
 * the rows. Missing upgrade settings or skill tree data are logged and do not stop the build.
 */
#include "app/scene/ProgressionScreens.h"

#include <memory>

#include "app/scene/UiBuild.h"
#include "engine/content/Content.h"
#include "economy/Consumable.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RichTextSprites.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "progression/CollectionPopup.h"
#include "progression/SkillTree.h"
#include "progression/UpgradeModeManager.h"
#include "ui/Popup.h"
#include "ui/views/StringTextView.h"

namespace smokestack::scene {

namespace {

constexpr const char* kUpgradeModes = "UpgradeModes";
constexpr const char* kSkillTree = "SkillTree";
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
        // The fill must keep the icon's place and size, 128 - 24 = 104 each way, or the coloured
        // part would not line up with the dimmed picture behind it.
        auto& fill = image(o, "Fill", "", Anchor::center(), {0, 0}, kItemCell - eng::Vec2{24, 24});
        fill.type = eng::ImageType::Filled;
        fill.fillMethod = eng::FillMethod::Vertical;
        // Nothing of the fill shows at 0. At 0.5 the lower half would, 52 of its 104 units.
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
    // The row's function holds its own copy of this pointer, because it can run after rowTemplate
    // has returned.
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
        // The grid is 5 * 128 + 4 * 6 = 664 wide, so its left edge is at 880 - 16 - 664 = 200, 10
        // past the logo's end at 20 + 170 = 190. A larger cell or a sixth column needs a wider
        // row.
        auto& grid = element(o, "Items", Anchor::right(), {-16, 0},
                             {5 * kItemCell.x + 4 * 6, 2 * kItemCell.y + 6});
        auto& layout = grid.gameObject().addComponent<eng::GridLayoutGroup>();
        layout.cellSize = kItemCell;
        layout.spacing = {6, 6};
        layout.constraint = eng::GridConstraint::FixedColumnCount;
        // Only the columns are fixed. An eleventh product would open a third row, for which
        // neither the grid's box nor the card has the height.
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

    // The list's top is 580 - 130 = 450 above the panel's centre, exactly where the box of the
    // total ends: 780 - 250 - 80 = 450.
    auto& view = element(*d.panel, "List", Anchor::center(), {0, -130}, {kRowWidth, 1160});
    auto& scroll = view.gameObject().addComponent<eng::ScrollView>();
    auto& rows = eng::RectTransform::create(scene, "Rows", &view.gameObject());
    // Pinned along the view's top edge with the pivot at the top: the width follows the view, and
    // the height grows downwards, so the first row starts at the top. The height is 0 until the
    // fitter below sets it from the rows. Without the fitter there would be nothing to scroll.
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
    // The popup gets the fitted column and not the view around it, since rows placed elsewhere
    // would not be stacked or scrolled.
    album.itemsContainer = eng::Ref<eng::GameObject>(&rows.gameObject());
    album.itemTemplate = rowTemplate();
    album.currentTotal = eng::Ref<eng::Label>(&total);
    album.popup = eng::Ref<Popup>(d.popup);
}

// One option of a rung: a button with the reward's text.
SkillTreeOption& skillOption(eng::GameObject& parent, const std::string& name, eng::Vec2 at) {
    eng::Button& b =
        button(parent, name, "art/ui/button_green.svg", Anchor::center(), at, {290, 130});
    eng::Label& text =
        label(b.gameObject(), "Reward", "", 40, Anchor::stretch(), {0, 0}, {-30, -20});
    text.rich = true;
    text.autoSize = true;
    text.fontSizeMin = 24;
    text.outline = 4;
    b.gameObject().addComponent<EffectApplyButtonView>();
    // The option bought gets a tick (a rung passed or locked is only grey).
    auto& tick =
        image(b.gameObject(), "Bought", "art/ui/check.svg", Anchor::right(), {10, 30}, {70, 70});
    // Inactive from the start, so an option looks unbought until its mark is turned on.
    tick.gameObject().setActive(false);
    auto& option = b.gameObject().addComponent<SkillTreeOption>();
    option.rewardLbl = eng::Ref<eng::Label>(&text);
    option.chosenMark = eng::Ref<eng::GameObject>(&tick.gameObject());
    return option;
}

// One rung: its number and price at the left, its one or two options at the right.
eng::PrefabPtr rungTemplate() {
    return eng::makePrefab("SkillTreeEntry", [](eng::GameObject& o) {
        eng::RectTransform::ensure(o).setSizeDelta({kRowWidth, 170});
        auto& card = o.addComponent<eng::Image>();
        card.sprite = eng::SpriteLibrary::shared().get("art/ui/panel.svg");
        card.type = eng::ImageType::Sliced;
        card.sliceBorder = {64, 64, 64, 64};
        card.sliceScale = 0.5f;
        eng::Label& price = label(o, "Price", "", 40, Anchor::left(), {24, 0}, {170, 80});
        price.rich = true;
        price.color = palette::kInk;
        price.outline = 0;
        auto& rung = o.addComponent<SkillTreeEntry>();
        rung.priceLbl = eng::Ref<eng::Label>(&price);
        // Measured from the centre of the 880 wide row, the first option covers -220 to 70, the
        // "or" 85 to 135 and the second option 140 to 430, 10 short of the edge at 440. The price
        // ends at -246, so there is little room to widen anything.
        rung.option1 = eng::Ref<SkillTreeOption>(&skillOption(o, "Option1", {-75, 0}));
        eng::Label& orText = inkLabel(o, "Or", "or", 32, {110, 0}, {50, 50});
        // Handed over as an object of its own, so that a rung with a single option can do without
        // the word.
        rung.separator = eng::Ref<eng::GameObject>(&orText.gameObject());
        rung.option2 = eng::Ref<SkillTreeOption>(&skillOption(o, "Option2", {285, 0}));
    });
}

void buildSkillTree(eng::Scene& scene, const content::Content& content) {
    auto data = content.get<SkillTreeData>(kSkillTree);
    // The dialog is still built without the data. The popup then holds a null pointer and has to
    // accept it.
    if (!data) eng::log::errorf("No SkillTreeData '{0}': the skill tree is empty", kSkillTree);
    // Registered by name outside this scene's objects, so rich text in other places can use it
    // too. It is done before the rungs exist, whose price and reward labels are rich.
    eng::RichTextSprites::setNamed("diamond",
                                   eng::SpriteLibrary::shared().get("art/ui/diamond.svg"));
    eng::GameObject& canvas = overlayCanvas(scene, "SkillTreeCanvas", kAlbumOrder);
    Dialog d = dialog(canvas, "SkillTreePopup", "Skills", {960, 1560});
    inkLabel(*d.panel, "Caption", "Buy the rungs in order: one option each", 36, {0, 612},
             {760, 50});
    // With no total line above it, the list can be 1300 high where the album's is 1160. Both end
    // 710 below the panel's centre.
    auto& view = element(*d.panel, "List", Anchor::center(), {0, -60}, {kRowWidth, 1300});
    auto& scroll = view.gameObject().addComponent<eng::ScrollView>();
    auto& rows = eng::RectTransform::create(scene, "Rungs", &view.gameObject());
    rows.setAnchors({0, 1}, {1, 1});
    rows.setPivot({0.5f, 1});
    rows.setSizeDelta({0, 0});
    auto& layout = rows.gameObject().addComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 14;
    layout.childAlignment = eng::ChildAlignment::UpperCenter;
    rows.gameObject().addComponent<eng::ContentSizeFitter>().verticalFit =
        eng::FitMode::PreferredSize;
    scroll.setContent(&rows);

    auto& tree = d.root->addComponent<SkillTreePopup>();
    tree.data = data;
    tree.entriesContainer = eng::Ref<eng::GameObject>(&rows.gameObject());
    tree.entryTemplate = rungTemplate();
    // Null when the content has no such consumable, and no error is logged for it here.
    tree.currency = content.get<Consumable>("Diamonds");
    tree.popup = eng::Ref<Popup>(d.popup);
}

// The skill tree's button, above the album's.
void buildSkillTreeButton(eng::GameObject& hud) {
    // The buttons of this column are placed by hand from the bottom left corner: the switch from
    // 170 to 280, the album from 300 to 460 and this one from 470 to 630. Making one taller means
    // moving those above it.
    eng::Button& b =
        button(hud, "SkillTreeButton", "", Anchor{{0, 0}, {0, 0}, {0, 0}}, {25, 470}, {160, 160});
    image(b.gameObject(), "Icon", "art/ui/skills.svg", Anchor::stretch(), {0, 0}, {0, 0});
    b.gameObject().addComponent<SkillTreeButton>();
}

// The switch's button at the bottom left, above the lot arrow: the mode's text on it.
void buildToggle(eng::GameObject& hud) {
    eng::Button& b = button(hud, "UpgradeMode", "art/ui/button_blue.svg",
                            Anchor{{0, 0}, {0, 0}, {0, 0}}, {20, 170}, {170, 110});
    // "x1" only stands until the view below first writes the mode's description.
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
    // Created even without settings, and then it keeps the modes it was constructed with.
    // UpdateMode comes after both fields are set, so that it works with the new modes.
    auto& manager = scene.createObject("UpgradeModeManager").addComponent<UpgradeModeManager>();
    if (settings) {
        manager.persistent = settings->persistent;
        manager.modes = settings->modes;
        manager.UpdateMode();
    }
    buildAlbum(scene);
    buildSkillTree(scene, content);
    eng::GameObject* canvas = scene.findObject("Canvas");
    eng::GameObject* hud = canvas ? canvas->find("HUD") : nullptr;
    // The dialogs exist by now, so a missing HUD leaves them in the scene without buttons to open
    // them.
    if (!hud) {
        eng::log::error("No HUD: the upgrade switch and the album have no buttons");
        return;
    }
    buildToggle(*hud);
    buildAlbumButton(*hud);
    buildSkillTreeButton(*hud);
}

}  // namespace smokestack::scene
