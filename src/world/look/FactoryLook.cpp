/*
 * Dresses a factory object with sprites, signs and buttons, then keeps them in step with its
 * state. Decorate adds a FactoryLook and lets the builders fill the containers the factory already
 * has, handing references back to the factory and its storage room. Button effects are read from
 * the factory's content, while prices and times are value objects that reach the factory through a
 * FactorySelf. Update then polls the factory for its kind, its zoning wait, the roof's height and
 * the stored money. BoxLook does the same on a small scale for a conveyor box.
 */
#include "world/look/FactoryLook.h"

#include "core/SoundCues.h"
#include "economy/NumberFormat.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/feedback/ButtonAttention.h"
#include "ui/feedback/FloatingTexts.h"
#include "ui/views/IValueValueTextView.h"
#include "values/IncrementalStatValues.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryAccessors.h"
#include "world/FactoryData.h"
#include "world/SelfAccessors.h"
#include "world/StorageBox.h"
#include "world/StorageCollect.h"
#include "world/StorageContainer.h"
#include "world/look/LookBuild.h"
#include "world/look/VideoOffersLook.h"
#include "world/look/WorldLayout.h"

namespace smokestack {

namespace L = look::layout;

namespace {

// The controls over the top storey stand on the roof's eaves: the camera's view ends a little
// above the roof.
constexpr float kControlsOverRoof = 0.2f;

// Searches direct children only and returns the first match, or null.
eng::GameObject* childNamed(eng::GameObject& parent, const std::string& name) {
    for (eng::GameObject* c : parent.children())
        if (c->name() == name) return c;
    return nullptr;
}

std::shared_ptr<FactorySelf> selfOf(Factory& f) {
    return std::make_shared<FactorySelf>(&f);
}

// The storage room (the ground storey) and its collect button, under the plot.
void buildStorage(Factory& factory, eng::GameObject& storage, const std::string& ageFolder,
                  FactoryLook& look) {
    // The pivot {0, 0} puts the picture's lower left corner at L::LEFT, so the storey grows right
    // and up from there; the top storey and the roof are placed the same way.
    look::sprite(storage, "Storey", ageFolder + "ground_storey.svg", {L::BUILDING_WIDTH, 2.6f},
                 {L::LEFT, 0, 0}, {0, 0}, 0);
    auto* room = storage.getComponent<StorageContainer>();
    eng::GameObject* manual = room ? room->manualCollect.get() : nullptr;
    if (manual) {
        auto& canvas = look::worldCanvas(*manual, "CollectButton", {0, -0.47f, -0.02f}, {280, 80});
        eng::Button& b = look::button(canvas.gameObject(), "CollectStorageMoney",
                                      "art/ui/button_green.svg", {0, 0}, {280, 80});
        if (room) look::attachFinger(room->finger, b.gameObject());
        auto& view = b.gameObject().addComponent<EffectApplyButtonView>();
        // The effect is looked up by its key in the factory's content, with the factory passed
        // along as its context; the floor and permit buttons below do the same with their own
        // keys.
        view.effect = look::readEffect(factory.content, "CollectStorageEffect", &factory);
        look::image(b.gameObject(), "Coin", "art/ui/coin.svg", {-100, 2}, {58, 58});
        auto stored = std::make_shared<FactoryStorageValue>();
        stored->factory = selfOf(factory);
        auto& amount = look::valueText(b.gameObject(), "Amount", stored,
                                       static_cast<int>(NumberFormat::Amount), 40, {28, 2},
                                       {190, 58}, "Collect ");
        // A full storage earns nothing more: the button pulses until it is collected.
        ButtonAttention::PulseWhile(b.gameObject(), [target = eng::Ref<Factory>(&factory)] {
            const Factory* f = target.get();
            return f && f->storageFilling && !(f->storageFilling->Value() > 0) && f->storageValue &&
                   f->storageValue->Value() > 0;
        });
        // Since manual came out of room, room is not null here. These references give the
        // container the button, its picture object and its text.
        room->collectMoneyBTN = eng::Ref<eng::Button>(&b);
        room->buttonImage = eng::Ref<eng::GameObject>(&b.gameObject());
        room->buttonTxt = eng::Ref<eng::GameObject>(&amount.gameObject());
        look.collectImage = eng::Ref<eng::Image>(b.gameObject().getComponent<eng::Image>());
    }
    // The conveyor of the auto-collect switch runs along the storage room's floor and out of
    // the garage door.
    if (eng::GameObject* automatic = room ? room->autoCollect.get() : nullptr) {
        // The conveyor is found by its name, so renaming that child leaves the belt unbuilt and
        // the positions unset.
        if (eng::GameObject* conveyor = childNamed(*automatic, "Conveyor")) {
            conveyor->transform().setLocalPosition({0, L::CRATE_BOTTOM + 0.26f, 0});
            auto* collect = conveyor->getComponent<StorageCollect>();
            // Boxes start 0.2 to the right of the crate's centre.
            if (collect && collect->spawner)
                collect->spawner->transform().setLocalPosition({L::CRATE_X + 0.2f, 0, 0});
            if (collect && collect->collectPos)
                collect->collectPos->transform().setLocalPosition({1.75f, 0, 0});
            // The belt hangs under the auto-collect object itself, so it shows and hides with it.
            // It runs from x -1.3 to -1.3 + 3.3 = 2.0.
            auto& belt =
                look::sprite(*automatic, "Belt", "art/world/conveyor.svg", {3.3f, L::BELT_HEIGHT},
                             {-1.3f, L::CRATE_BOTTOM, 0}, {0, 0}, 5);
            // One repeat per unit of length: the tiling has to change together with the belt's
            // width, or the picture stretches.
            belt.tiling = {3.3f, 1};
        }
    }
    if (eng::GameObject* box = factory.storageFallBox.get()) {
        box->transform().setLocalPosition({L::CRATE_X, L::CRATE_BOTTOM, 0});
        // The pivot at the bottom centre stands the crate on the box's position. Update needs the
        // reference kept below to hide the crate during a building wait.
        auto& crate = look::sprite(*box, "Crate", "art/world/storage_crate.svg", L::CRATE_SIZE,
                                   {0, 0, 0}, {0.5f, 0.0f}, 5);
        look.crate = eng::Ref<eng::GameObject>(&crate.gameObject());
    }
    if (eng::GameObject* entry = factory.storageFallSpawner.get())
        entry->transform().setLocalPosition({L::SHAFT_X + 0.05f, L::STORAGE_ENTRY_Y, 0});
}

// The buy-floor button over the roof.
void buildNewFloor(Factory& factory, eng::GameObject& holder) {
    look::worldCanvasOn(holder, {300, 100});
    eng::Button& b =
        look::button(holder, "BuyFloor", "art/ui/button_green.svg", {0, 0}, {300, 100});
    auto& view = b.gameObject().addComponent<EffectApplyButtonView>();
    view.effect = look::readEffect(factory.content, "BuyFloorEffect", &factory);
    view.appliedSound = sound_cues::BUY;
    eng::Ref<Factory> target(&factory);
    // A second listener beside the effect view. NewRVFloor::OnRewarded makes the same call for a
    // floor earned by videos, so the factory hears of both ways.
    b.onClick.add([target] {
        if (Factory* f = target.get()) f->BuyingNewFloor();
    });
    look::image(b.gameObject(), "Plus", "art/ui/plus.svg", {-112, 4}, {60, 60});
    look::attachFinger(factory.finger, b.gameObject());
    look::label(b.gameObject(), "Caption", "New floor", 26, {24, 22}, {200, 34});
    // The price is read through a chain: the cost asks the floor count stat, which finds its
    // factory through the FactorySelf. No amount is copied here, so the text has a live source.
    auto cost = std::make_shared<IncrementalStatCost>();
    auto stat = std::make_shared<FactoryFloorCount>();
    stat->factory = selfOf(factory);
    cost->incrementalStat = stat;
    look::valueText(b.gameObject(), "Price", cost, static_cast<int>(NumberFormat::Amount), 38,
                    {24, -14}, {200, 44});
    // Affordable, it pulses and a shine sweeps over it.
    ButtonAttention::PulseWhile(b.gameObject(), ButtonAttention::WhileReady(b.gameObject()));
    ButtonAttention::ShineWhile(b.gameObject(), ButtonAttention::WhileReady(b.gameObject()));
}

// The barrier with its two signs: the permit to buy, and the countdown of a wait.
void buildZoning(Factory& factory, eng::GameObject& limit) {
    look::sprite(limit, "Barrier", "art/world/zoning_barrier.svg", {3.6f, 0.96f}, {0, 0, 0},
                 {0.5f, 0.0f}, 8);
    // Permit and countdown sit under two separate objects of the factory. This code only fills
    // them; it does not choose which one shows.
    if (eng::GameObject* locked = factory.zoningLockedGO.get()) {
        auto& canvas = look::worldCanvas(*locked, "Permit", {0, 0.82f, -0.02f}, {320, 136});
        eng::Image& panel = look::image(canvas.gameObject(), "Panel", "", {0, 44}, {280, 44});
        panel.color = look::colors::kPill;
        look::label(panel.gameObject(), "Caption", "Permit needed", 28, {0, 0}, {260, 38});
        eng::Button& b = look::button(canvas.gameObject(), "BuyPermit", "art/ui/button_orange.svg",
                                      {0, -22}, {260, 84});
        auto& view = b.gameObject().addComponent<EffectApplyButtonView>();
        view.effect = look::readEffect(factory.content, "BuyPermitEffect", &factory);
        look::image(b.gameObject(), "Coin", "art/ui/coin.svg", {-88, 2}, {56, 56});
        auto cost = std::make_shared<IncrementalStatCost>();
        // The same chain as the floor price, but over the zoning stat, so this is the permit's
        // cost.
        auto stat = std::make_shared<FactoryZoningStat>();
        stat->factory = selfOf(factory);
        cost->incrementalStat = stat;
        look::valueText(b.gameObject(), "Price", cost, static_cast<int>(NumberFormat::Amount), 38,
                        {22, 2}, {170, 56});
    }
    if (eng::GameObject* waiting = factory.zoningWaitingGO.get()) {
        look::sprite(*waiting, "Sign", "art/world/sign_waiting.svg", {0.96f, 1.2f},
                     {-1.15f, 0.15f, 0}, {0.5f, 0.0f}, 9);
        auto& canvas = look::worldCanvas(*waiting, "Countdown", {0.45f, 0.75f, -0.02f}, {250, 104});
        eng::Image& panel = look::image(canvas.gameObject(), "Panel", "", {0, 0}, {250, 104});
        panel.color = look::colors::kPill;
        look::image(panel.gameObject(), "Clock", "art/ui/clock.svg", {-92, 10}, {54, 54});
        auto left = std::make_shared<TemporaryValueDuration>();
        // One timer feeds both the time left and the total, and the text and the bar share the
        // same time left, so they cannot drift apart.
        auto timer = std::make_shared<FactoryZoningWaiting>();
        timer->factory = selfOf(factory);
        left->temporaryValue = timer;
        look::valueText(panel.gameObject(), "Time", left, static_cast<int>(NumberFormat::Time), 38,
                        {26, 10}, {180, 56});
        auto whole = std::make_shared<TemporaryValueTotal>();
        whole->temporaryValue = timer;
        look::countdownBar(panel.gameObject(), left, whole, {0, -32}, {220, 18});
    }
}

// The manager in charge stands in front of the garage door, a glow behind it.
void buildCEOSpot(Factory& factory) {
    const eng::Vec3 at{L::CEO_X, L::CEO_FEET, -0.05f};
    // The body is a renderer the factory already has, so it is only placed and sized here; the
    // glow below is a new sprite.
    if (eng::SpriteRenderer* body = factory.ceoBody.get()) {
        body->transform().setLocalPosition(at);
        body->size = L::CEO_SIZE;
        body->pivot = {0.5f, 0.0f};
        body->sortingOrder = 8;
    }
    if (eng::GameObject* ui = factory.ceoUI.get()) {
        // The glow is a square 2.2 body widths wide, centred at 45% of the body's height. Its
        // order 7 keeps it behind the body's 8.
        auto& glow = look::sprite(*ui, "Glow", "art/ui/glow.svg",
                                  {L::CEO_SIZE.x * 2.2f, L::CEO_SIZE.x * 2.2f},
                                  {at.x, at.y + L::CEO_SIZE.y * 0.45f, -0.04f}, {0.5f, 0.5f}, 7);
        glow.color = glow.color.withAlpha(0.55f);
    }
}

}  // namespace

// Height of the controls in the factory's own space: a ceiling at 4 gives 4.2, while a building
// wait puts them on the ground at 0.
float FactoryLook::ControlsHeight(float ceilingY, bool buildingWait) {
    return buildingWait ? 0.0f : ceilingY + kControlsOverRoof;
}

// An object without a Factory is left untouched. The containers must exist before this call, since
// each missing one is skipped and not built later.
void FactoryLook::Decorate(eng::GameObject& o, const std::string& ageFolder) {
    Factory* factory = o.getComponent<Factory>();
    if (!factory) return;
    auto& self = o.addComponent<FactoryLook>();
    self.factory = eng::Ref<Factory>(factory);
    // The factory gets its own floating text templates here, a smaller one for stores and a larger
    // one for the storage.
    factory->storeTextFX = FloatingTexts::MakeTemplate("StoreText", 0.55f, 30);
    factory->storageStoreTextFX = FloatingTexts::MakeTemplate("StorageStoreText", 0.6f, 34, true);

    if (eng::GameObject* storage = factory->storageContainer.get())
        buildStorage(*factory, *storage, ageFolder, self);
    if (eng::GameObject* top = factory->topFloorContainer.get()) {
        look::sprite(*top, "Storey", ageFolder + "top_storey.svg", {L::BUILDING_WIDTH, 1.0f},
                     {L::LEFT, 0, 0}, {0, 0}, 0);
        // Only the renderer is placed here; Update gives it the logo once it sees the factory's
        // kind.
        self.logo = eng::Ref<eng::SpriteRenderer>(&look::sprite(
            *top, "Logo", "", {L::LOGO_SIZE, L::LOGO_SIZE}, {0, L::LOGO_Y, 0}, {0.5f, 0.5f}, 1));
    }
    if (eng::GameObject* ceiling = factory->ceilingContainer.get()) {
        // The width grows by two overhangs and the start moves left by one, so the roof sticks out
        // equally on both sides: a width of 4 with an overhang of 0.2 gives 4.4, starting 0.2 left
        // of the wall.
        auto& roof = look::sprite(*ceiling, "Roof", ageFolder + "roof.svg",
                                  {L::BUILDING_WIDTH + 2 * L::ROOF_OVERHANG, L::ROOF_HEIGHT},
                                  {L::LEFT - L::ROOF_OVERHANG, 0, 0}, {0, 0}, 0);
        self.roof = eng::Ref<eng::GameObject>(&roof.gameObject());
    }
    buildCEOSpot(*factory);
    if (eng::GameObject* holder = factory->newFloorBtnGO.get()) buildNewFloor(*factory, *holder);
    if (eng::GameObject* limit = factory->zoningLimitGO.get()) buildZoning(*factory, *limit);
    video_offers_look::BuildFreeFloor(*factory);
}

void FactoryLook::Update() {
    Factory* f = factory.get();
    if (!f) return;
    // The logo is set only when the kind changes; a factory that loses its kind loses the logo
    // too.
    if (f->factoryData != shown_) {
        shown_ = f->factoryData;
        if (eng::SpriteRenderer* l = logo.get()) l->sprite = shown_ ? shown_->logo() : nullptr;
    }
    // True only for a factory with no floors whose countdown is really visible. A wait for a
    // further floor keeps the roof and crate, and its controls stay above the roof.
    const bool buildingWait =
        f->floors.empty() && f->zoningWaitingGO && f->zoningWaitingGO->activeInHierarchy();
    look::setActive(roof.get(), !buildingWait);
    look::setActive(crate.get(), !buildingWait);
    // A factory without a ceiling counts as height 0, which puts the controls at 0.2.
    const float ceilingY =
        f->ceilingContainer ? f->ceilingContainer->transform().localPosition().y : 0.0f;
    const float y = ControlsHeight(ceilingY, buildingWait);
    // Keeps x and z as they were and writes only when the height differs, so a building that is
    // not growing causes no transform changes.
    auto placeAt = [](eng::GameObject* o, float height) {
        if (!o) return;
        eng::Vec3 p = o->transform().localPosition();
        if (p.y != height) o->transform().setLocalPosition({p.x, height, p.z});
    };
    placeAt(f->zoningLimitGO.get(), y);
    // Both buy offers stand half a unit above the barrier's foot: with the ceiling at 4 the
    // barrier is at 4.2 and the buttons at 4.7.
    placeAt(f->newFloorBtnGO.get(), y + 0.5f);
    placeAt(f->newRVFloor.get(), y + 0.5f);
    // The collect button dims while there is nothing to collect.
    if (eng::Image* image = collectImage.get()) {
        const bool empty = !f->storageValue || !(f->storageValue->Value() > 0);
        // White leaves the picture's own colours; the grey multiplies them down to three quarters.
        // This is only a tint and does not disable the button.
        image->color = empty ? eng::Color{0.75f, 0.75f, 0.75f, 1} : eng::Color{1, 1, 1, 1};
    }
}

// The component is added even when no renderer is found; picture then stays unset.
void BoxLook::Decorate(eng::GameObject& box) {
    auto& look = box.addComponent<BoxLook>();
    if (auto* renderer = box.getComponentInChildren<eng::SpriteRenderer>(true)) {
        renderer->sprite = eng::SpriteLibrary::shared().get("art/world/conveyor_box.svg");
        renderer->size = {0.44f, 0.40f};
        renderer->pivot = {0.5f, 0.0f};
        // Order 6 draws the box over the belt and the crate, both at 5, and behind the manager at
        // 8.
        renderer->sortingOrder = 6;
        look.picture = eng::Ref<eng::GameObject>(&renderer->gameObject());
    }
}

void BoxLook::Update() {
    // Uses the world height, not the local one: the picture is hidden at 0.05 or lower and shows
    // above that, wherever the box's parent stands.
    look::setActive(picture.get(), transform().position().y > 0.05f);
}

}  // namespace smokestack
