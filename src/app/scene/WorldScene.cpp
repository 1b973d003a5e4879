/*
 * Builds the world's scene: the lots through the world templates, the town behind them, a HUD
 * canvas with the new-floor shortcut and the boost timer, and a canvas of popups. The small value
 * classes here are read by the text and bar views, which connects the widgets to the game state
 * without copying it. The popups are built once and pointed at a floor or factory later, through
 * accessors that their values share. Click handlers and static hooks keep references and look
 * their targets up when called. buildWorld sets its hooks first and stops before the scenery and
 * the canvases if the templates cannot be built.
 */
#include "app/scene/WorldScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/scene/UiBuild.h"
#include "engine/content/Content.h"
#include "economy/NumberFormat.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "input/CameraDragger.h"
#include "ui/Popup.h"
#include "ui/views/CountdownBar.h"
#include "ui/views/IValueValueTextView.h"
#include "ui/views/StringTextView.h"
#include "values/IncrementalStatValues.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryAccessors.h"
#include "world/FloorAccessors.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/SelfAccessors.h"
#include "world/WorldAccessors.h"
#include "world/WorldTemplates.h"
#include "world/controls/FactoryGemFeedback.h"
#include "world/controls/FactoryPopup.h"
#include "world/controls/FloorInfo.h"
#include "world/controls/NewFloorButton.h"
#include "world/controls/ProfitSpeedStatus.h"
#include "world/controls/SellButton.h"
#include "world/look/AgeScenery.h"
#include "world/look/WorldLook.h"

namespace smokestack::scene {

namespace {

// Canvases of the world's screen pieces: above the HUD's (the dialogs above everything).
constexpr int kWorldHudOrder = 1;
// Under the order 12 of the video and wheel canvases, so those cover the popups built here.
constexpr int kPopupsOrder = 10;

// One choice of the factory popup: a card in the kind's colour with its logo and name.
eng::PrefabPtr factoryButtonTemplate() {
    // The builder names no particular factory: the logo and name start empty and FactoryButton
    // gets references to the parts that differ from one choice to the next.
    return eng::makePrefab("FactoryButton", [](eng::GameObject& o) {
        auto& rt = eng::RectTransform::ensure(o);
        rt.setSizeDelta({760, 210});
        auto& card = o.addComponent<eng::Image>();
        card.sprite = eng::SpriteLibrary::shared().get("art/ui/panel.svg");
        card.type = eng::ImageType::Sliced;
        card.sliceBorder = {64, 64, 64, 64};
        card.raycastTarget = true;
        o.addComponent<eng::Button>();
        auto& logo = image(o, "Logo", "", Anchor::left(), {30, 0}, {170, 170});
        eng::Label& name = label(o, "Name", "", 56, Anchor::left(), {230, 0}, {500, 110});
        name.align = eng::TextAlign::Left;
        name.autoSize = true;
        name.fontSizeMin = 30;
        auto& button = o.addComponent<FactoryButton>();
        button.logoImg = eng::Ref<eng::Image>(&logo);
        button.nameLbl = eng::Ref<eng::Label>(&name);
        // The card's own background is the part to be coloured, so the whole card takes the kind's
        // colour.
        button.colorImg = eng::Ref<eng::Image>(&card);
    });
}

void buildFactoryPopup(eng::GameObject& canvas) {
    Dialog d = dialog(canvas, "FactoryPopup", "Build a factory", {900, 1060});
    // Three cards of 210 with two gaps of 40 take 710 of the 720 units. A fourth card would run
    // out of the list's area.
    auto& list = element(*d.panel, "Buttons", Anchor::center(), {0, -70}, {760, 720});
    auto& layout = list.gameObject().addComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 40;
    layout.childAlignment = eng::ChildAlignment::UpperCenter;
    auto& popup = d.root->addComponent<FactoryPopup>();
    popup.popup = eng::Ref<Popup>(d.popup);
    popup.buttonsContainer = eng::Ref<eng::GameObject>(&list.gameObject());
    // The popup gets the template and the container, not finished buttons; no choice is made here.
    popup.factoryButtonTemplate = factoryButtonTemplate();
}

// Seconds left of the running profit boost (0 without one).
class ProfitBoostTimeLeft : public IValue {
public:
    // Looks the status up on each call, so the bar can be built before a status exists or outlive
    // it.
    double Value() const override {
        const ProfitSpeedStatus* status = ProfitSpeedStatus::instance();
        return status ? status->timeRemaningValue : 0;
    }
    // Nothing in this class calls these handlers, so a reader has to poll Value() to see the time
    // run down.
    Handlers& OnValueChanged() override { return own_; }

private:
    Handlers own_;
};

// Shows an object exactly while another one is shown (a tap catcher with its panel).
class ShownWith : public eng::Component {
public:
    eng::Ref<eng::GameObject> follower;
    eng::Ref<eng::GameObject> leader;
    // Compares the two on each frame and switches the follower only on a difference. A missing
    // leader counts as hidden. The component must sit on an object that stays active, not on the
    // follower, which could not switch itself on again.
    void Update() override {
        eng::GameObject* f = follower.get();
        eng::GameObject* l = leader.get();
        const bool on = l && l->activeSelf();
        if (f && f->activeSelf() != on) f->setActive(on);
    }
};

// The level of the floor's next milestone (its level once every milestone is reached).
class NextMilestoneLevel : public IValue {
public:
    IAccessorPtr<IIncrementalStat*> stat;
    // At level 18 with 7 levels to go the result is 25. Once the threshold level has reached the
    // number of thresholds there is no next one, so the current level is returned. Without a stat
    // the result is 0.
    double Value() const override {
        IIncrementalStat* s = stat ? stat->Value() : nullptr;
        if (!s) return 0;
        if (s->ThresholdLevel() >= s->ThresholdsCount()) return s->Level();
        return s->Level() + s->LevelsToNextThreshold();
    }
    // As with the boost time, the handlers are not called from here and the value has to be
    // polled.
    Handlers& OnValueChanged() override { return own_; }

private:
    Handlers own_;
};

// A row of the floor info popup: a caption and a value of the floor shown.
void infoRow(eng::GameObject& panel, const std::string& name, const std::string& caption,
             std::shared_ptr<IValue> value, NumberFormat format, float y,
             const std::string& suffix = "") {
    // The caption covers -360 to 60 and the value 40 to 360. Their boxes overlap by 20 units,
    // which is why the caption is aligned left and the value right: the texts keep to the outer
    // edges.
    eng::Label& c = inkLabel(panel, name + "Caption", caption, 46, {-150, y}, {420, 70});
    c.align = eng::TextAlign::Left;
    eng::Label& v = label(panel, name, "", 52, Anchor::center(), {200, y}, {320, 70});
    v.color = palette::kGold;
    v.outline = 4;
    v.align = eng::TextAlign::Right;
    auto& view = v.gameObject().addComponent<IValueValueTextView>();
    view.value = std::move(value);
    view.format = format;
    view.suffix = suffix;
    view.updateDelay = 0.1f;
}

void buildFloorInfoPopup(eng::GameObject& canvas) {
    Dialog d = dialog(canvas, "FloorInfoPopup", "Floor", {900, 900});
    // One accessor feeds every row and the product name, so they cannot show different floors. The
    // rows hold the accessor and not a floor, which lets one popup serve whichever floor it gives.
    auto floor = std::make_shared<InfoPopupFloorAccessor>();
    auto product = std::make_shared<ProductName>();
    auto floorProduct = std::make_shared<FloorProduct>();
    floorProduct->floor = floor;
    // The name is reached through a chain: floor accessor, then the floor's product, then the
    // product's name, read by the text view.
    product->product = floorProduct;
    eng::Label& name = label(*d.panel, "Product", "", 56, Anchor::center(), {0, 230}, {760, 90});
    name.color = palette::kGold;
    auto& nameView = name.gameObject().addComponent<StringTextView>();
    nameView.value = product;
    nameView.updateDelay = 0.1f;

    auto level = std::make_shared<FloorLevel>();
    level->floor = floor;
    // The rows go down in steps of 100, from 110 to -290. Each is 70 high, so 30 stay free between
    // two of them.
    infoRow(*d.panel, "Level", "Level", level, NumberFormat::Full, 110);
    auto price = std::make_shared<IncrementalStatValue>();
    // Shared by the price and the next milestone, so both rows read the same stat.
    auto stat = std::make_shared<FloorStat>();
    stat->floor = floor;
    price->incrementalStat = stat;
    infoRow(*d.panel, "Price", "Product value", price, NumberFormat::Amount, 10);
    auto speed = std::make_shared<FloorCurrentSpeed>();
    speed->floor = floor;
    infoRow(*d.panel, "Speed", "Products", speed, NumberFormat::Frequency, -90);
    auto earnings = std::make_shared<FloorEarningsValue>();
    earnings->floor = floor;
    infoRow(*d.panel, "Earnings", "Earnings", earnings, NumberFormat::Amount, -190, "/s");
    auto next = std::make_shared<NextMilestoneLevel>();
    next->stat = stat;
    infoRow(*d.panel, "Milestone", "Next milestone", next, NumberFormat::Full, -290);
    auto& info = d.root->addComponent<FloorInfoPopup>();
    info.popup = eng::Ref<Popup>(d.popup);
}

// A sale cannot be undone: the sell sign asks first.
class SellConfirm : public eng::Component {
public:
    eng::Ref<Popup> popup;
    // The sign whose question is open. Confirm() clears it, and a new Ask() replaces it.
    eng::Ref<SellButton> pending;
    // Made once and kept for the life of the component. Ask() changes the factory inside it and
    // must not replace the object, because the value on the sell button holds this same pointer.
    std::shared_ptr<FactorySelf> factory = std::make_shared<FactorySelf>();

    // Sets the sign and the factory before showing the popup, so the amount on the button already
    // belongs to the right factory. A sign without a lot leaves the factory empty.
    void Ask(SellButton& sign) {
        pending = eng::Ref<SellButton>(&sign);
        Lot* lot = sign.lot();
        factory->factory = eng::Ref<Factory>(lot ? lot->GetFactory() : nullptr);
        if (Popup* p = popup.get()) p->Show();
    }
    void Confirm() {
        // The sale goes through the sign that asked. If that sign has gone in the meantime nothing
        // is sold, but the popup still closes.
        if (SellButton* sign = pending.get()) sign->SellFactory();
        // Cleared so that a second call without a new question sells nothing.
        pending.reset();
        if (Popup* p = popup.get()) p->Hide();
    }
};

void buildSellConfirm(eng::GameObject& canvas) {
    Dialog d = dialog(canvas, "SellPopup", "Sell factory?", {900, 760});
    auto& confirm = d.root->addComponent<SellConfirm>();
    confirm.popup = eng::Ref<Popup>(d.popup);
    eng::Label& note = inkLabel(*d.panel, "Note", "The factory and its floors are gone for good.",
                                40, {0, 110}, {760, 120});
    note.wrap = true;
    auto value = std::make_shared<FactoryValue>();
    // Takes the accessor itself, so the amount follows each later Ask() without being connected
    // again.
    value->factory = confirm.factory;
    eng::Button& sell = button(*d.panel, "Sell", "art/ui/button_orange.svg", Anchor::center(),
                               {0, -120}, {520, 170});
    image(sell.gameObject(), "Coin", "art/ui/coin.svg", Anchor::left(), {40, 0}, {100, 100});
    eng::Label& amount =
        label(sell.gameObject(), "Amount", "", 56, Anchor::center(), {50, 0}, {340, 100});
    auto& view = amount.gameObject().addComponent<IValueValueTextView>();
    view.value = value;
    view.prefix = "Sell +";
    view.updateDelay = 0.1f;
    eng::Ref<SellConfirm> target(&confirm);
    sell.onClick.add([target] {
        if (SellConfirm* c = target.get()) c->Confirm();
    });
    // A static hook shared by the sell signs, so a sign needs no reference to this popup. Building
    // the popup again replaces the hook with one for the new popup.
    SellButton::confirm = [target](SellButton& sign) {
        if (SellConfirm* c = target.get()) c->Ask(sign);
    };
}

void buildCompleteFeedback(eng::GameObject& canvas) {
    auto& root = stretched(canvas, "FactoryComplete");
    auto& bg = root.gameObject().addComponent<eng::Image>();
    bg.color = palette::kMask.withAlpha(0);
    // The panel holds the news; the time-machine button, shown once every factory of the age
    // is complete, hangs below it, so the panel never has an empty part.
    auto& container =
        element(root.gameObject(), "Container", Anchor::center(), {0, 160}, {820, 440});
    auto& panel = image(container.gameObject(), "Panel", "art/ui/panel.svg", Anchor::stretch(),
                        {0, 0}, {0, 0});
    // Lets the panel fill the container's full 820 by 440, whatever the shape of its image; the
    // sliced border keeps the corners from being stretched.
    panel.preserveAspect = false;
    panel.type = eng::ImageType::Sliced;
    panel.sliceBorder = {64, 64, 64, 64};
    // The panel has to take taps itself, or a tap on its empty parts would reach the catcher
    // behind it and close the news.
    panel.raycastTarget = true;
    // Raised by 95, half of its height of 190, so the star sits across the panel's top edge.
    image(container.gameObject(), "Star", "art/ui/star_filled.svg", Anchor::top(), {0, 95},
          {190, 190});
    inkLabel(container.gameObject(), "Title", "Factory complete!", 58, {0, 80}, {600, 100})
        .autoSize = true;
    inkLabel(container.gameObject(), "Caption", "Factories complete", 44, {0, -20}, {740, 70});
    eng::Label& count =
        label(container.gameObject(), "Count", "0/0", 80, Anchor::center(), {0, -115}, {400, 110});
    count.color = palette::kGold;
    count.outline = 6;
    eng::Button& close =
        button(container.gameObject(), "Close", "", Anchor::topRight(), {-24, -24}, {100, 100});
    image(close.gameObject(), "Icon", "art/ui/close.svg", Anchor::stretch(), {0, 0}, {0, 0});
    // The button covers 170 to 30 units below the panel's bottom edge, which leaves a gap of 30
    // between the two.
    eng::Button& next = button(container.gameObject(), "TimeMachine", "art/ui/button_purple.svg",
                               Anchor::bottom(), {0, -170}, {560, 140});
    label(next.gameObject(), "Text", "To the time machine", 48, Anchor::stretch(), {0, 0},
          {-40, -20});
    auto& feedback = root.gameObject().addComponent<FactoryGemFeedback>();
    feedback.container = eng::Ref<eng::GameObject>(&container.gameObject());
    // The button is handed over as an object, so the feedback can show or hide it as a whole.
    feedback.button = eng::Ref<eng::GameObject>(&next.gameObject());
    feedback.bg = eng::Ref<eng::Image>(&bg);
    feedback.countTxt = eng::Ref<eng::Label>(&count);
    eng::Ref<FactoryGemFeedback> target(&feedback);
    next.onClick.add([target] {
        if (FactoryGemFeedback* f = target.get()) f->TimeMachine();
    });
    close.onClick.add([target] {
        if (FactoryGemFeedback* f = target.get()) f->Dismiss();
    });
    // A tap beside the panel closes it too, while it shows.
    auto& outside = stretched(root.gameObject(), "Outside");
    // Puts the catcher behind the container. In front of it, the catcher would take the taps meant
    // for the panel's buttons.
    outside.gameObject().setSiblingIndex(0);
    auto& catcher = outside.gameObject().addComponent<eng::Image>();
    catcher.color = palette::kMask.withAlpha(0);
    // The image is fully transparent but still takes taps, which is its whole purpose.
    catcher.raycastTarget = true;
    auto& tap = outside.gameObject().addComponent<eng::Button>();
    tap.tintColors = false;
    tap.onClick.add([target] {
        if (FactoryGemFeedback* f = target.get()) f->Dismiss();
    });
    // Starts switched off: left on, it would take taps over the whole screen while there is no
    // panel to close. ShownWith turns it on together with the container.
    outside.gameObject().setActive(false);
    // Placed on the root because an inactive catcher gets no updates of its own.
    auto& follow = root.gameObject().addComponent<ShownWith>();
    follow.follower = eng::Ref<eng::GameObject>(&outside.gameObject());
    follow.leader = eng::Ref<eng::GameObject>(&container.gameObject());
}

void buildWorldHud(eng::GameObject& canvas) {
    // The shortcut to the buy-floor button when it is out of view, at the left under the money
    // and the boost timer: the floors' own controls are all on the right and in the middle.
    auto& holder = element(canvas, "NewFloor", Anchor::topLeft(), {40, -290}, {190, 170});
    eng::Button& go = button(holder.gameObject(), "Button", "art/ui/button_green.svg",
                             Anchor::stretch(), {0, 0}, {0, 0});
    image(go.gameObject(), "Arrow", "art/ui/arrow_up.svg", Anchor::center(), {0, 18}, {90, 90});
    label(go.gameObject(), "Text", "Floor", 36, Anchor::center(), {0, -48}, {170, 50});
    // The component sits on the holder and not on the button, so the button can be hidden without
    // stopping the component that decides about it.
    holder.gameObject().addComponent<NewFloorButton>().button = eng::Ref<eng::Button>(&go);

    // The running profit boost's timer, under the diamonds (the missions button is at the left,
    // the buy-floor control in the middle).
    auto& status = image(canvas, "ProfitBoost", "art/ui/counter.svg", Anchor::topRight(),
                         {-40, -170}, {330, 90});
    status.preserveAspect = false;
    image(status.gameObject(), "Icon", "art/ui/boost_rocket.svg", Anchor::left(), {-5, 0},
          {100, 100});
    eng::Label& time =
        label(status.gameObject(), "Time", "", 44, Anchor::stretch(), {40, 8}, {-110, -16});
    auto& boost = status.gameObject().addComponent<ProfitSpeedStatus>();
    // This is the counter's background image. The gold bar further down is a separate piece with
    // its own component.
    boost.fill = eng::Ref<eng::Image>(&status);
    boost.timeRemaining = eng::Ref<eng::Label>(&time);
    // How much of the boost is over, under the time.
    auto& track = image(status.gameObject(), "Bar", "", Anchor::bottom(), {40, 14}, {200, 14});
    track.color = palette::kInk;
    track.preserveAspect = false;
    // Stretched with 4 units taken off each side length: on the 200 by 14 track the fill is 196 by
    // 10, so a rim of 2 shows all round.
    auto& fill = image(track.gameObject(), "Fill", "", Anchor::stretch(), {0, 0}, {-4, -4});
    fill.color = palette::kGold;
    fill.preserveAspect = false;
    fill.type = eng::ImageType::Filled;
    // Empty at first, so no gold shows before the bar component sets the amount.
    fill.fillAmount = 0;
    auto& bar = fill.gameObject().addComponent<CountdownBar>();
    // The bar reads the boost through the status instance and not through the label, so the two
    // displays share one source.
    bar.remaining = std::make_shared<ProfitBoostTimeLeft>();
    bar.fill = eng::Ref<eng::Image>(&fill);
}

// The town behind the lots: a skyline a little farther away (it moves slower than the lots as
// the camera travels) and a few clouds farther still.
void buildScenery(eng::Scene& scene, int lots) {
    auto& scenery = scene.createObject("Scenery");
    const std::string folder = WorldLook::AgeFolder();
    // The span runs from two spacings left of the origin to one spacing past the lot count: 3 lots
    // give -2 to 4, six spacings in all. With no lots it is still three spacings wide.
    const float first = -LotsContainer::SPACE_BETWEEN_LOTS * 2;
    const float last = LotsContainer::SPACE_BETWEEN_LOTS * (lots + 1);
    auto piece = [&](const std::string& name, const std::string& path, eng::Vec2 size, eng::Vec3 at,
                     eng::Vec2 pivot) {
        auto& o = scene.createObject(name, &scenery);
        o.transform().setLocalPosition(at);
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sprite = eng::SpriteLibrary::shared().get(path);
        r.size = size;
        r.pivot = pivot;
        // The renderer is returned so that a caller can set what only some pieces need, such as
        // tiling or sorting order.
        return &r;
    };
    // The wide pieces are centred on the span, so the extra 12 units reach 6 past each end.
    const float width = last - first + 12;
    // Its lower edge is at -1.2, exactly where the ground ends (0.3 - 1.5), so no gap opens
    // between them. It is wider than the ground because more of the width is in view at its
    // greater depth.
    auto* skyline = piece("Skyline", folder + "skyline.svg", {width * 1.2f, 4.3f},
                          {(first + last) / 2, -1.2f, 3}, {0.5f, 0.0f});
    // One tile for every 14.4 units keeps the picture's proportions at each world width: a width
    // of 72 gives 86.4 / 14.4 = 6 tiles.
    skyline->tiling = {width * 1.2f / 14.4f, 1};
    scenery.addComponent<AgeScenery>().skyline = eng::Ref<eng::SpriteRenderer>(skyline);
    // The ground between and beyond the lots (each lot draws its own plot over it).
    auto* ground = piece("Ground", "art/world/lot_ground.svg", {width, 1.5f},
                         {(first + last) / 2, 0.3f, 0}, {0.5f, 1.0f});
    ground->tiling = {width / 6, 1};
    // Well below zero, so that the plots of the lots are drawn over it.
    ground->sortingOrder = -20;
    const char* clouds[] = {"art/world/cloud_1.svg", "art/world/cloud_2.svg",
                            "art/world/cloud_3.svg"};
    int n = 0;
    for (float x = first; x < last; x += 4.7f, ++n) {
        // Remainders by 3 and by 2 give six heights before the pattern repeats: 4.8, 8.3, 9.4,
        // 6.0, 7.1 and 10.6. The row looks irregular, yet it comes out the same on each build.
        const float y = 4.8f + (n % 3) * 2.3f + (n % 2) * 1.2f;
        piece("Cloud", clouds[n % 3], {2.6f, 1.3f}, {x, y, 6}, {0.5f, 0.5f});
    }
}

}  // namespace

void buildWorld(eng::Scene& scene, const content::Content& content) {
    // Comes first, so that the look is installed before the templates are built and the scenery
    // asks for the age's folder.
    WorldLook::Install();
    // The camera is looked up on each call, so this may be set before a camera exists; without one
    // the call does nothing.
    NewFloorButton::scrollToTop = [](float speed) {
        if (CameraDragger* camera = CameraDragger::instance()) camera->ForceDragToTop(speed);
    };
    // The factories read their per-lot copies from the content loaded for this run; the scene
    // is built from that same content, which main owns without constness.
    auto& mutableContent = const_cast<content::Content&>(content);
    if (!WorldTemplates::Build(scene, mutableContent)) return;
    // Takes the longest list among the ages, so the scenery is wide enough for each of them: ages
    // with 3, 5 and 4 factories give 5. Without a catalogue it stays 0.
    std::size_t lots = 0;
    if (auto catalogue = content.get<FactoryCatalogue>("FactoryCatalogue"))
        for (const auto& age : catalogue->agesFactories)
            lots = std::max(lots, age.size());
    buildScenery(scene, static_cast<int>(lots));

    eng::GameObject& hud = overlayCanvas(scene, "WorldHud", kWorldHudOrder);
    buildWorldHud(hud);
    // The four popups share this canvas, so their order among themselves comes from the order of
    // the calls below.
    eng::GameObject& popups = overlayCanvas(scene, "WorldPopups", kPopupsOrder);
    buildCompleteFeedback(popups);
    buildFactoryPopup(popups);
    buildFloorInfoPopup(popups);
    buildSellConfirm(popups);
}

}  // namespace smokestack::scene
