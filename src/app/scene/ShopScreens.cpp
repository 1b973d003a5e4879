/*
 * Builds the boost shop with its HUD button, the crate popup and the manager that spawns crates.
 * buildShopScreens registers the video icon for rich text and then runs the four builders; missing
 * content or a missing HUD is logged and costs only the part that needs it. Shop cards are
 * templates with the offer's component on the card itself, and their labels read price, factor and
 * time through values bound to that component. The popup components get references to the
 * containers, labels and buttons made here.
 */
#include "app/scene/ShopScreens.h"

#include <memory>
#include <string>

#include "app/scene/UiBuild.h"
#include "core/SoundCues.h"
#include "engine/content/Content.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RichTextSprites.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "rewards/BoostButtonValues.h"
#include "rewards/BoostShopData.h"
#include "rewards/BoostShopPopup.h"
#include "rewards/BoostShopPopupButton.h"
#include "rewards/CrateAccessors.h"
#include "rewards/CratePopup.h"
#include "rewards/CrateSpawnManager.h"
#include "rewards/CrateTemplate.h"
#include "ui/Popup.h"
#include "ui/views/IValueValueTextView.h"
#include "ui/views/StringTextView.h"

namespace smokestack::scene {

namespace {

constexpr const char* kShop = "BoostShop";
constexpr const char* kCrates = "Crates";
constexpr int kShopOrder = 12;  // over the world's dialogs, under the welcome-back one
constexpr float kCardWidth = 880;
constexpr float kCardHeight = 180;
constexpr int kVideoIcon = 2;  // <sprite=2> in rich text

// A number of the offer on a card, written in a format and refreshed as it changes.
eng::Label& offerNumber(eng::GameObject& card, const std::string& name, IValuePtr value,
                        NumberFormat format, const std::string& prefix, float size, eng::Vec2 at,
                        eng::Vec2 box) {
    eng::Label& text = label(card, name, "", size, Anchor::left(), at, box);
    text.align = eng::TextAlign::Left;
    text.rich = true;
    text.autoSize = true;
    // The lower limit follows the size asked for: a 68 label can shrink to 40.8 and a 34 one to
    // 20.4.
    text.fontSizeMin = size * 0.6f;
    // The view writes this label's text, so a caller should change only the looks of the label
    // returned. Text set by hand would be lost at the next refresh.
    auto& view = text.gameObject().addComponent<IValueValueTextView>();
    view.value = std::move(value);
    view.format = format;
    view.prefix = prefix;
    return text;
}

// A card of the shop: its background and icon at the left, a buy button at the right with the
// price on it; returns the icon.
eng::Image& card(eng::GameObject& o, const std::shared_ptr<BoostButtonPrice>& price) {
    eng::RectTransform::ensure(o).setSizeDelta({kCardWidth, kCardHeight});
    auto& back = o.addComponent<eng::Image>();
    back.sprite = eng::SpriteLibrary::shared().get("art/ui/panel.svg");
    back.type = eng::ImageType::Sliced;
    back.sliceBorder = {64, 64, 64, 64};
    back.sliceScale = 0.5f;
    back.color = palette::kCream;
    eng::Image& icon = image(o, "Icon", "", Anchor::left(), {24, 0}, {130, 130});
    // The button's left edge is at 880 - 24 - 260 = 596. The widest texts beside the icon run from
    // 180 to 580, which leaves 16 between them.
    eng::Button& buy =
        button(o, "Buy", "art/ui/button_green.svg", Anchor::right(), {-24, 0}, {260, 120});
    eng::Label& text =
        label(buy.gameObject(), "Price", "", 50, Anchor::stretch(), {0, 2}, {-30, -20});
    text.rich = true;
    text.autoSize = true;
    text.fontSizeMin = 28;
    auto& view = text.gameObject().addComponent<IValueValueTextView>();
    view.value = price;
    view.prefix = "<sprite=7> ";
    // Only the sound is chosen here. Which effect a purchase applies is not set by this function.
    auto& apply = buy.gameObject().addComponent<EffectApplyButtonView>();
    apply.appliedSound = sound_cues::BUY;
    return icon;
}

// A profit boost: its factor in gold and how long it lasts.
eng::PrefabPtr profitTemplate() {
    return eng::makePrefab("ProfitBoost", [](eng::GameObject& o) {
        // The offer's component has to exist before the card and the labels, as the values they
        // show are bound to it. Its local name also hides the button helper inside this function,
        // so a further button has to be made elsewhere, as card does.
        auto& button = o.addComponent<BoostButtonProfit>();
        button.iconImg = eng::Ref<eng::Image>(&card(o, ReadingButton<BoostButtonPrice>(button)));
        eng::Label& factor =
            offerNumber(o, "Multiplier", ReadingButton<BoostButtonProfitMultiplier>(button),
                        NumberFormat::Full, "x", 68, {180, 22}, {200, 90});
        factor.color = palette::kGold;
        eng::Label& lasts =
            offerNumber(o, "Duration", ReadingButton<BoostButtonProfitDuration>(button),
                        NumberFormat::Time, "Profit for ", 34, {180, -40}, {400, 50});
        lasts.color = palette::kInk;
        lasts.outline = 0;
    });
}

// A time warp: how long a stretch it pays, and what that is now.
eng::PrefabPtr warpTemplate() {
    return eng::makePrefab("TimeWarp", [](eng::GameObject& o) {
        // Same order as for the profit boost: the component first, then the values that read from
        // it.
        auto& button = o.addComponent<BoostButtonWarp>();
        button.iconImg = eng::Ref<eng::Image>(&card(o, ReadingButton<BoostButtonPrice>(button)));
        eng::Label& lasts =
            offerNumber(o, "Duration", ReadingButton<BoostButtonWarpDuration>(button),
                        NumberFormat::Time, "", 60, {180, 24}, {400, 80});
        lasts.color = palette::kInk;
        lasts.outline = 0;
        offerNumber(o, "Earnings", ReadingButton<BoostButtonWarpEarnings>(button),
                    NumberFormat::Amount, "<sprite=6> ", 40, {180, -40}, {400, 56});
    });
}

// A heading of a section and its caption.
void sectionHeading(eng::GameObject& list, const std::string& name, const std::string& title,
                    const std::string& caption) {
    auto& head = eng::RectTransform::create(list.scene(), name, &list);
    // The fixed height of 120 holds both lines. From the centre the title reaches 54 up and the
    // caption 52 down, within the 60 on either side.
    head.setSizeDelta({kCardWidth, 120});
    eng::Label& t = inkLabel(head.gameObject(), "Title", title, 50, {0, 22}, {kCardWidth, 64});
    t.color = palette::kInk;
    inkLabel(head.gameObject(), "Caption", caption, 32, {0, -30}, {kCardWidth, 44});
}

// A section's container: the cards one under the other, as tall as they need.
eng::RectTransform& section(eng::GameObject& list, const std::string& name) {
    auto& box = eng::RectTransform::create(list.scene(), name, &list);
    // With the pivot at the top the section grows downwards as cards come in. Its fitter turns the
    // cards into a height, and the fitter of the whole list adds up these heights, so both are
    // needed for the scroll range to be right.
    box.setPivot({0.5f, 1});
    box.setSizeDelta({kCardWidth, 0});
    auto& layout = box.gameObject().addComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 14;
    layout.childAlignment = eng::ChildAlignment::UpperCenter;
    box.gameObject().addComponent<eng::ContentSizeFitter>().verticalFit =
        eng::FitMode::PreferredSize;
    return box;
}

void buildShop(eng::Scene& scene, const content::Content& content) {
    auto data = content.get<BoostShopData>(kShop);
    // The dialog is built all the same, and the popup's offers and purchases keep their initial
    // values.
    if (!data) eng::log::errorf("No BoostShopData '{0}': the boost shop is empty", kShop);
    eng::GameObject& canvas = overlayCanvas(scene, "ShopCanvas", kShopOrder);
    Dialog d = dialog(canvas, "BoostShopPopup", "Boost Shop", {960, 1560});
    auto& view = element(*d.panel, "List", Anchor::center(), {0, -60}, {kCardWidth, 1300});
    auto& scroll = view.gameObject().addComponent<eng::ScrollView>();
    auto& offers = eng::RectTransform::create(scene, "Offers", &view.gameObject());
    offers.setAnchors({0, 1}, {1, 1});
    offers.setPivot({0.5f, 1});
    offers.setSizeDelta({0, 0});
    auto& layout = offers.gameObject().addComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 16;
    layout.childAlignment = eng::ChildAlignment::UpperCenter;
    offers.gameObject().addComponent<eng::ContentSizeFitter>().verticalFit =
        eng::FitMode::PreferredSize;
    scroll.setContent(&offers);

    // The layout stacks children in the order they are created, so each heading has to be made
    // right before its section.
    sectionHeading(offers.gameObject(), "BoostsHeading", "Profit boosts",
                   "Every factory earns more for a while");
    eng::RectTransform& boosts = section(offers.gameObject(), "Boosts");
    sectionHeading(offers.gameObject(), "WarpsHeading", "Time warps",
                   "What your factories earn in that time, at once");
    eng::RectTransform& warps = section(offers.gameObject(), "Warps");

    auto& shop = d.root->addComponent<BoostShopPopup>();
    if (data) {
        shop.profitBoostData = data->profitBoostData;
        shop.warpBoostData = data->warpBoostData;
        // The popup shares the data object itself for the purchases and gets no copy of it.
        shop.purchases = data;
    }
    shop.profitBoostsContainer = eng::Ref<eng::RectTransform>(&boosts);
    shop.profitBoostTemplate = profitTemplate();
    shop.warpBoostsContainer = eng::Ref<eng::RectTransform>(&warps);
    shop.warpBoostTemplate = warpTemplate();
    shop.scrollContainer = eng::Ref<eng::RectTransform>(&offers);
    shop.popup = eng::Ref<Popup>(d.popup);
}

// The shop's button on the HUD's left column, above the skill tree's.
void buildShopButton(eng::Scene& scene) {
    eng::GameObject* canvas = scene.findObject("Canvas");
    eng::GameObject* hud = canvas ? canvas->find("HUD") : nullptr;
    if (!hud) {
        eng::log::error("No HUD: the boost shop has no button");
        return;
    }
    // Starts at 640, just above the skill tree's button, which ends at 470 + 160 = 630. The two
    // are placed in different builders and have to be moved together.
    eng::Button& b =
        button(*hud, "ShopButton", "", Anchor{{0, 0}, {0, 0}, {0, 0}}, {25, 640}, {160, 160});
    image(b.gameObject(), "Icon", "art/ui/shop.svg", Anchor::stretch(), {0, 0}, {0, 0});
    b.gameObject().addComponent<BoostShopPopupButton>();
}

// Gives back two things: the button as the result and its label through caption, whose earlier
// value is overwritten. The label starts empty, so the caller or a component has to write it.
eng::Button& popupButton(eng::GameObject& panel, const std::string& name, const std::string& sprite,
                         eng::Vec2 at, eng::Label*& caption) {
    eng::Button& b = button(panel, name, sprite, Anchor::bottom(), at, {520, 130});
    caption = &label(b.gameObject(), "Label", "", 56, Anchor::stretch(), {0, 2}, {-40, -20});
    caption->rich = true;
    caption->outline = 4;
    return b;
}

void buildCratePopup(eng::Scene& scene) {
    eng::GameObject& canvas = overlayCanvas(scene, "CrateCanvas", kShopOrder);
    Dialog d = dialog(canvas, "CratePopup", "", {880, 1040});
    eng::GameObject& p = *d.panel;
    // One object serves both the title and the description, so the two texts read from the same
    // source.
    auto popupData = std::make_shared<CratePopupData>();
    // The dialog's title is looked up by name. If there is none, only this binding is skipped and
    // the rest of the popup is built.
    if (eng::GameObject* title = p.find("Title")) {
        auto& view = title->addComponent<StringTextView>();
        auto text = std::make_shared<CrateTitle>();
        text->data = popupData;
        view.value = text;
    }
    eng::Image& icon = image(p, "Icon", "", Anchor::center(), {0, 190}, {280, 280});
    eng::Label& about = inkLabel(p, "Description", "", 38, {0, -10}, {720, 110});
    about.wrap = true;
    auto description = std::make_shared<CrateDescription>();
    description->data = popupData;
    about.gameObject().addComponent<StringTextView>().value = description;
    eng::Label& amount = label(p, "Amount", "", 76, Anchor::center(), {0, -115}, {700, 110});
    amount.rich = true;
    amount.color = palette::kGold;
    amount.outline = 6;

    // The buttons stack up from the bottom: collect, and above it the video's double while
    // videos exist.
    auto& buttons = element(p, "Buttons", Anchor::bottom(), {0, 60}, {520, 280});
    // Two buttons of 130 and the gap of 20 fill the box's 280 exactly. Double is created first and
    // so comes on top. Alignment to the lower edge keeps Collect at the bottom when Double is
    // hidden. The layout places both, which is why they are created at {0, 0}.
    auto& stack = buttons.gameObject().addComponent<eng::VerticalLayoutGroup>();
    stack.spacing = 20;
    stack.childAlignment = eng::ChildAlignment::LowerCenter;
    eng::Label* doubleText = nullptr;
    eng::Button& doubling =
        popupButton(buttons.gameObject(), "Double", "art/ui/button_purple.svg", {0, 0}, doubleText);
    // The number in the tag has to match kVideoIcon, under which buildShopScreens registers the
    // picture.
    doubleText->setText("<sprite=2> x2");
    auto& doubleView = doubling.gameObject().addComponent<EffectApplyButtonView>();
    doubleView.appliedSound = sound_cues::COLLECT;
    // Hidden until something shows it, so the popup offers only Collect by default.
    doubling.gameObject().setActive(false);
    eng::Label* collectText = nullptr;
    eng::Button& collect = popupButton(buttons.gameObject(), "Collect", "art/ui/button_green.svg",
                                       {0, 0}, collectText);
    auto& collectView = collect.gameObject().addComponent<EffectApplyButtonView>();
    collectView.appliedSound = sound_cues::COLLECT;

    auto& popup = d.root->addComponent<CratePopup>();
    popup.button = eng::Ref<EffectApplyButtonView>(&collectView);
    popup.iconImg = eng::Ref<eng::Image>(&icon);
    // Only Collect's label is handed over. Double's caption stays as written above.
    popup.collectLbl = eng::Ref<eng::Label>(collectText);
    popup.amountTxt = eng::Ref<eng::Label>(&amount);
    popup.popup = eng::Ref<Popup>(d.popup);
    popup.doubleButton = eng::Ref<EffectApplyButtonView>(&doubleView);
}

void buildCrateSpawns(eng::Scene& scene, const content::Content& content) {
    auto settings = content.get<CrateSpawnSettings>(kCrates);
    if (!settings) {
        eng::log::errorf("No CrateSpawnSettings '{0}': no crates come", kCrates);
        return;
    }
    auto& spawner = scene.createObject("CrateSpawnManager").addComponent<CrateSpawnManager>();
    spawner.delayBetweenSpawns = settings->delayBetweenSpawns;
    // The first crate is optional; without one the spawner keeps its initial value.
    if (settings->firstCrate) spawner.firstCrate = settings->firstCrate->Prefab();
    // Entries without a crate are dropped along with their weight, and the others keep theirs as
    // they are. Of the weights 5, 3 and 2 with no crate in the second entry, the spawner gets 5
    // and 2, so weights should be read against what is left and not against a fixed total.
    for (const auto& entry : settings->crates)
        if (entry.crate) spawner.crates.items.push_back({entry.crate->Prefab(), entry.weight});
}

}  // namespace

void buildShopScreens(eng::Scene& scene, const content::Content& content) {
    // Registered before the popups are built, so the tag in the crate popup's caption has its
    // picture from the start.
    eng::RichTextSprites::setDefault(kVideoIcon,
                                     eng::SpriteLibrary::shared().get("art/ui/video.svg"));
    buildShop(scene, content);
    buildShopButton(scene);
    buildCratePopup(scene);
    buildCrateSpawns(scene, content);
}

}  // namespace smokestack::scene
