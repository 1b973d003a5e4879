/*
 * Builds what is seen and touched on one floor by hanging sprites, world canvases and controls on
 * the objects the floor already refers to. Decorate does the building, in helpers that each dress
 * one object and are skipped when that object is absent. The controls are bound to the floor
 * through value objects and an effect, so they read its level, prices and earnings themselves.
 * Start runs later, once per floor, for what depends on the floor's index. Depth between touch
 * areas comes from small negative z offsets, and depth between sprites from their sorting order.
 */
#include "world/look/FloorLook.h"

#include "core/SoundCues.h"
#include "economy/Consumable.h"
#include "economy/NumberFormat.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/feedback/MovingOffset.h"
#include "ui/views/IValueValueTextView.h"
#include "ui/views/ValueSliderView.h"
#include "values/IncrementalStatValues.h"
#include "world/Factory.h"
#include "world/FingerTapController.h"
#include "world/Floor.h"
#include "world/FloorAccessors.h"
#include "world/Press.h"
#include "world/PressButton.h"
#include "world/SelfAccessors.h"
#include "world/WorkerSpeeder.h"
#include "world/controls/BuyWorkerButton.h"
#include "world/controls/FloorInfo.h"
#include "world/look/FloorMotion.h"
#include "world/look/LookBuild.h"
#include "world/look/VideoOffersLook.h"
#include "world/look/WorkerRig.h"
#include "world/look/WorldLayout.h"

namespace smokestack {

namespace L = look::layout;

namespace {

// Looks at direct children only and returns the first exact match, or null.
eng::GameObject* childNamed(eng::GameObject& parent, const std::string& name) {
    for (eng::GameObject* c : parent.children())
        if (c->name() == name) return c;
    return nullptr;
}

void place(eng::GameObject* object, eng::Vec3 at) {
    if (object) object->transform().setLocalPosition(at);
}

// The upgrade button at the right of the storey: arrow and price of the next levels.
void buildUpgradeButton(eng::GameObject& holder, Factory* factory, Floor& floor) {
    // Placed before the canvas is added: worldCanvasOn reads this position and restores it after
    // changing the transform and its scale.
    holder.transform().setLocalPosition({L::LEFT + L::BUILDING_WIDTH + 0.42f, 0.58f, -0.02f});
    look::worldCanvasOn(holder, {160, 78});
    eng::Button& b = look::button(holder, "Button", "art/ui/button_blue.svg", {0, 0}, {160, 78});
    look::attachFinger(floor.fingerUpgrade, b.gameObject());
    auto& view = b.gameObject().addComponent<EffectApplyButtonView>();
    // The effect is read with this factory and this floor in scope, so each floor's button gets an
    // effect bound to its own floor. Without a factory there is no content to read from and the
    // effect stays null.
    view.effect = look::readEffect(factory ? factory->content : nullptr, "UpgradeFloorEffect",
                                   factory, &floor);
    view.appliedSound = sound_cues::UPGRADE;
    look::image(b.gameObject(), "Arrow", "art/ui/arrow_up.svg", {-50, 2}, {50, 50});
    // The price is a chain: the cost reads the stat, and the stat reaches the floor through
    // FloorSelf. The currency is filled in only when there is a factory to take it from.
    auto cost = std::make_shared<IncrementalStatCost>();
    auto stat = std::make_shared<FloorStat>();
    stat->floor = std::make_shared<FloorSelf>(&floor);
    cost->incrementalStat = stat;
    cost->useUpgradeModeManager = true;
    if (factory) cost->currency = factory->money;
    // valueText takes the format as an int and casts it back to NumberFormat, hence the cast here
    // and at the other texts.
    look::valueText(b.gameObject(), "Price", cost, static_cast<int>(NumberFormat::Amount), 34,
                    {20, 2}, {96, 50});
}

// The board over the upgrade button: level and earnings; a tap opens the floor's info.
void buildBoard(eng::GameObject& holder, Floor& floor) {
    holder.transform().setLocalPosition({L::LEFT + L::BUILDING_WIDTH + 0.42f, 1.3f, -0.02f});
    look::worldCanvasOn(holder, {156, 62});
    // An empty path makes the button a fully transparent touch area; the visible board is the
    // Panel beneath it in the hierarchy.
    eng::Button& b = look::button(holder, "Info", "", {0, 0}, {156, 62});
    b.gameObject().addComponent<FloorInfoButton>();
    eng::Image& panel = look::image(b.gameObject(), "Panel", "", {0, 0}, {156, 62});
    panel.color = look::colors::kPill;
    // One accessor is shared by the level and the earnings, so both texts refer to the same floor.
    auto self = std::make_shared<FloorSelf>(&floor);
    auto level = std::make_shared<FloorLevel>();
    level->floor = self;
    look::valueText(panel.gameObject(), "Level", level, static_cast<int>(NumberFormat::Full), 22,
                    {-18, 14}, {110, 28}, "Lv ");
    look::image(panel.gameObject(), "InfoIcon", "art/ui/info.svg", {56, 14}, {26, 26});
    auto earnings = std::make_shared<FloorEarningsValue>();
    earnings->floor = self;
    auto& perSecond =
        look::valueText(panel.gameObject(), "Earnings", earnings,
                        static_cast<int>(NumberFormat::Amount), 22, {0, -14}, {146, 28}, "", "/s");
    // valueText returns the view, but the label sits on the same object, so this lookup finds it.
    perSecond.gameObject().getComponent<eng::Label>()->color = look::colors::kLemon;
}

// The tap area over the storey, with its gauge under the press.
void buildTapArea(eng::GameObject& press, WorkerSpeeder* speeder) {
    // Over the press and the worker (the board and the upgrade button lie nearer the camera).
    constexpr float left = L::PRESS_X - 0.65f, right = L::LEFT + L::BUILDING_WIDTH;
    // The canvas is placed by its middle, so x is halfway between the two edges. World lengths
    // times 100 give canvas units here: the height of 162 is 1.62 units, which around 0.95 reaches
    // from 0.14 up to 1.76, the top of the storey picture.
    press.transform().setLocalPosition({(left + right) / 2, 0.95f, 0});
    look::worldCanvasOn(press, {(right - left) * 100, 162});
    auto& area = press.addComponent<eng::Button>();
    area.tintColors = false;
    // On the tap area beside the press and below the hire tag (canvas units): a tap on the
    // press itself makes a product but does not speed the press up.
    if (Floor* floor = press.getComponentInParent<Floor>(true))
        look::attachFinger(floor->fingerSpwan, press,
                           {(L::WORKER_X + 0.3f - (left + right) / 2) * 100, -40, 0});

    // Children are placed from the middle of the area, so the press's x is turned into an offset
    // from it. For an area 3 units wide the press lies 0.65 from the left edge, giving (0.65 -
    // 1.5) * 100 = -85.
    eng::RectTransform& frame =
        look::element(press, "Gauge", {(L::PRESS_X - (left + right) / 2) * 100, -88}, {130, 20});
    eng::Image& back = frame.gameObject().addComponent<eng::Image>();
    back.sprite = eng::SpriteLibrary::shared().get("art/ui/speed_bar_frame.svg");
    // The slider moves the fill's anchors inside an inner area that leaves the frame's rim.
    eng::RectTransform& inner = look::element(frame.gameObject(), "Inner", {0, 0}, {0, 0});
    // With a zero size delta the anchors alone set the size: in a frame of 130 by 20 the inner
    // area is 122.2 wide and 12.8 high. A change of the frame's size carries over without touching
    // these numbers.
    inner.setAnchors({0.03f, 0.18f}, {0.97f, 0.82f});
    inner.setSizeDelta({0, 0});
    // Its size delta is zero as well, so the anchors moved by the slider decide how much of the
    // bar is filled.
    eng::RectTransform& fill = look::element(inner.gameObject(), "Fill", {0, 0}, {0, 0});
    eng::Image& fillImage = fill.gameObject().addComponent<eng::Image>();
    fillImage.sprite = eng::SpriteLibrary::shared().get("art/ui/speed_bar_fill.svg");
    auto& slider = frame.gameObject().addComponent<eng::Slider>();
    slider.setFillRect(&fill);
    auto& view = frame.gameObject().addComponent<ValueSliderView>();
    auto gauge = std::make_shared<TapGaugeValue>();
    gauge->speeder = eng::Ref<WorkerSpeeder>(speeder);
    view.portion = gauge;
    view.slider = eng::Ref<eng::Slider>(&slider);
    // Sits on the press and not on the frame it switches, so hiding the gauge leaves the object
    // that carries this check alone. It watches the same speeder as the gauge's value.
    auto& visibility = press.addComponent<TapGaugeVisibility>();
    visibility.speeder = eng::Ref<WorkerSpeeder>(speeder);
    visibility.gauge = eng::Ref<eng::GameObject>(&frame.gameObject());
}

// The press itself as a touch target, nearer the camera than the tap area around it: a tap on
// the press makes a product at once.
void buildPressTarget(eng::GameObject& floorObject) {
    // Measured from the foot of the press to the top edge of the raised head, whose pivot is its
    // middle, hence half its height. With a bottom of 0.2, a head at 1.2 and a head height of 0.4,
    // the target is 1.2 high, centred at 0.8, and ends at 1.4.
    const float height = L::PRESS_HEAD_UP_Y + L::PRESS_HEAD_SIZE.y / 2 - L::PRESS_BOTTOM;
    auto& canvas = look::worldCanvas(floorObject, "PressTarget",
                                     {L::PRESS_X, L::PRESS_BOTTOM + height / 2, -0.01f},
                                     {L::PRESS_BASE_SIZE.x * 100, height * 100});
    eng::Image& area = canvas.gameObject().addComponent<eng::Image>();
    // Invisible, yet still hit by touches because raycastTarget is set.
    area.color.a = 0;
    area.raycastTarget = true;
    canvas.gameObject().addComponent<PressButton>();
}

// The hire button shown while the floor has no worker (new-features group).
void buildHire(eng::GameObject& priceTag, Floor& floor, eng::GameObject* holder,
               eng::GameObject* silhouette) {
    // The pivot is at the bottom middle, so the figure stands on WORKER_FEET, the same spot where
    // Decorate puts the real worker.
    if (silhouette) {
        silhouette->transform().setLocalPosition({L::WORKER_X, L::WORKER_FEET, 0});
        look::spriteOn(*silhouette, "art/workers/silhouette.svg", {0.64f, 1.12f}, {0.5f, 0.0f},
                       30000);
    }
    priceTag.transform().setLocalPosition({L::WORKER_X - 0.05f, 1.45f, -0.02f});
    look::worldCanvasOn(priceTag, {150, 60});
    eng::Button& b = look::button(priceTag, "Hire", "art/ui/button_orange.svg", {0, 0}, {150, 60});
    look::attachFinger(floor.fingerBuyWorker, b.gameObject());
    look::image(b.gameObject(), "Coin", "art/ui/coin.svg", {-48, 0}, {40, 40});
    // The price is read through the floor (which also hands it to the button) from the start,
    // before money first comes in.
    auto workerPrice = std::make_shared<FloorWorkerPrice>();
    workerPrice->floor = std::make_shared<FloorSelf>(&floor);
    eng::Label& price =
        *look::valueText(b.gameObject(), "Price", workerPrice,
                         static_cast<int>(NumberFormat::Amount), 28, {16, 0}, {92, 44})
             .gameObject()
             .getComponent<eng::Label>();
    // The tag, its button and its price are complete by now; the holder only receives the
    // component that is given them.
    if (!holder) return;
    auto& buy = holder->addComponent<BuyWorkerButton>();
    buy.button = eng::Ref<eng::Button>(&b);
    // look::button puts the image and the button on one object, so the image is found there.
    buy.image = eng::Ref<eng::Image>(b.gameObject().getComponent<eng::Image>());
    buy.priceTxt = eng::Ref<eng::Label>(&price);
}

}  // namespace

// Needs a Floor on the object and adds nothing without one. The factory may be null: only the
// upgrade button uses it. Each call adds new nodes and components without looking for earlier
// ones, so an object should pass through here once.
void FloorLook::Decorate(eng::GameObject& o, const std::string& ageFolder) {
    Floor* floor = o.getComponent<Floor>();
    Factory* factory = o.getComponentInParent<Factory>(true);
    if (!floor) return;
    // Both points share the height of the belt's top, so products start and end level with its
    // surface.
    place(floor->spawnPos.get(), {L::SPAWN_X, L::BELT_TOP, 0});
    place(floor->collectPos.get(), {L::COLLECT_X, L::BELT_TOP, 0});

    // Sorting orders rise from 0 to 4 in the order of building: storey, press head, press base,
    // belt, belt end. The head therefore goes down behind the base, and a new piece needs an order
    // that fits between its neighbours.
    eng::GameObject& art = look::node(o, "Art");
    look::sprite(art, "Storey", ageFolder + "floor_storey.svg", {L::BUILDING_WIDTH, 1.76f},
                 {L::LEFT, 0, 0}, {0, 0}, 0);
    auto& head = look::sprite(art, "PressHead", "art/world/press_head.svg", L::PRESS_HEAD_SIZE,
                              {L::PRESS_X, L::PRESS_HEAD_UP_Y, 0}, {0.5f, 0.5f}, 1);
    // The head goes down with each stroke of the worker.
    auto& press = art.addComponent<Press>();
    press.pushButton = eng::Ref<eng::GameObject>(&head.gameObject());
    // The same x as the raised head, so the stroke is purely vertical.
    press.downPos = {L::PRESS_X, L::PRESS_HEAD_DOWN_Y, 0};
    look::sprite(art, "PressBase", "art/world/press_base.svg", L::PRESS_BASE_SIZE,
                 {L::PRESS_X, L::PRESS_BOTTOM, 0}, {0.5f, 0.0f}, 2);
    const float beltWidth = L::BELT_RIGHT - L::BELT_LEFT;
    auto& belt = look::sprite(art, "Belt", "art/world/conveyor.svg", {beltWidth, L::BELT_HEIGHT},
                              {L::BELT_LEFT, L::BELT_BOTTOM, 0}, {0, 0}, 3);
    // One tile per world unit: a belt 2.5 units wide repeats the picture 2.5 times. This matches
    // BeltScroll's default unitsPerTile of 1; if one changes, the other must follow or the picture
    // slides at a different speed from the products.
    belt.tiling = {beltWidth, 1};
    // Starts 0.13 before the belt's right edge and draws above it, covering the place where the
    // tiled picture is cut off.
    look::sprite(art, "BeltEnd", "art/world/conveyor_end_right.svg",
                 {L::BELT_HEIGHT, L::BELT_HEIGHT}, {L::BELT_RIGHT - 0.13f, L::BELT_BOTTOM, 0},
                 {0, 0}, 4);
    auto& scroll = belt.gameObject().addComponent<BeltScroll>();
    // BeltScroll sets the speed and MovingOffset does the moving, so both are needed on the belt.
    scroll.scroll = eng::Ref<MovingOffset>(&belt.gameObject().addComponent<MovingOffset>());
    scroll.speeder = floor->workerSpeeder;

    if (eng::GameObject* worker = floor->workerFigure.get()) {
        worker->transform().setLocalPosition({L::WORKER_X, L::WORKER_FEET, 0});
        WorkerRig& rig = WorkerRig::Build(*worker, 0);
        // The component goes on only together with a worker figure, so Start's naming and choice
        // of head happen just for such floors.
        auto& self = o.addComponent<FloorLook>();
        self.head = rig.head;
    }
    // The hand that invites the first taps, over the press.
    if (eng::GameObject* hint = floor->fingerTap.get()) {
        // The circle's centre ends up at PRESS_X + 0.05 and 1.0, as its offset of (-0.2, 0.25) is
        // added to this position. The two orders above 31000 keep the hand over its circle, and
        // both over the silhouette at 30000.
        hint->transform().setLocalPosition({L::PRESS_X + 0.25f, 0.75f, 0});
        look::sprite(*hint, "Circle", "art/ui/tap_circle.svg", {0.6f, 0.6f}, {-0.2f, 0.25f, 0},
                     {0.5f, 0.5f}, 31000);
        look::sprite(*hint, "Hand", "art/world/finger.svg", {0.5f, 0.65f}, {0, 0, 0}, {0.3f, 0.9f},
                     31001);
        hint->addComponent<FingerTapController>();
    }
    // Found by name among the floor's direct children, unlike the other parts, which the Floor
    // refers to. Renaming that object would leave the floor without its tap area. The Press
    // component added to Art above is a different thing.
    if (eng::GameObject* press = childNamed(o, "Press"))
        buildTapArea(*press, floor->workerSpeeder.get());
    buildPressTarget(o);
    if (eng::GameObject* upgrade = floor->upgradeFloorButton.get())
        buildUpgradeButton(*upgrade, factory, *floor);
    if (eng::GameObject* board = floor->earnings.get()) buildBoard(*board, *floor);
    if (eng::GameObject* tag = floor->workerPriceGO.get())
        buildHire(*tag, *floor, floor->buyWorkerButton.get(), floor->silhouette.get());
    video_offers_look::BuildFreeWorker(*floor);
}

void FloorLook::Start() {
    Floor* floor = gameObject().getComponent<Floor>();
    if (!floor) return;
    // The remainder cycles through three heads: index 0 gives head_1, index 4 gives head_2 and
    // index 5 gives head_3. A negative index could name a picture outside that range.
    const int index = floor->index();
    gameObject().setName("Floor" + std::to_string(index));
    if (eng::SpriteRenderer* h = head.get())
        h->sprite = eng::SpriteLibrary::shared().get("art/workers/head_" +
                                                     std::to_string(index % 3 + 1) + ".svg");
}

}  // namespace smokestack
