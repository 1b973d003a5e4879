/*
 * Dresses a lot object in code and then keeps its look in step with whether the lot is still for
 * sale. Decorate draws the ground, hands the factory to its own dressing and fills those of the
 * buy, build and sell holders that the lot has. The buy builder leaves the purchase effect, the
 * lock and the gate note in the component, and Update works from them. A purchase is not tracked
 * here but inferred from the buy holder being hidden or gone.
 */
#include "world/look/LotLook.h"

#include "core/SoundCues.h"
#include "economy/Consumable.h"
#include "economy/NumberFormat.h"
#include "effects/MinValue.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/Button3D.h"
#include "ui/views/IValueValueTextView.h"
#include "values/IncrementalStatValues.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotAccessors.h"
#include "world/controls/BuildButton.h"
#include "world/controls/SellButton.h"
#include "world/look/FactoryLook.h"
#include "world/look/LookBuild.h"
#include "world/look/LotControlsFade.h"
#include "world/look/WorldLayout.h"

namespace smokestack {

namespace L = look::layout;

namespace {

constexpr const char* kPlot = "art/world/lot_plot.svg";
constexpr const char* kGround = "art/world/lot_ground.svg";

// A sign on the ground that reacts to taps (a Button3D over its picture).
eng::SpriteRenderer& tapSign(eng::GameObject& holder, const std::string& path, eng::Vec2 size) {
    auto& picture = look::sprite(holder, "Sign", path, size, {0, 0, 0}, {0.5f, 0.0f}, 10);
    auto& collider = holder.addComponent<eng::Collider>();
    collider.size = size;
    // The picture stands on its bottom edge at the holder's origin, so the touch area is raised by
    // half its height to cover the same rectangle: a sign 2 units tall gets its centre at y = 1.
    collider.center = {0, size.y / 2, 0};
    // LotControlsFade finds a sign by this component and takes the collider from the same object,
    // so the two have to stay together on the holder.
    holder.addComponent<Button3D>();
    return picture;
}

void buildBuyControl(eng::GameObject& holder, Lot& lot, content::Content* content, LotLook& look) {
    holder.transform().setLocalPosition({0, 0, 0});
    look::sprite(holder, "Sign", "art/world/sign_for_sale.svg", L::SIGN_SIZE, {-1.5f, 0, 0},
                 {0.5f, 0.0f}, 10);
    auto& canvas = look::worldCanvas(holder, "Offer", {0.55f, 1.05f, -0.02f}, {300, 190});
    look::label(canvas.gameObject(), "Caption", "Lot for sale", 34, {0, 62}, {300, 46});
    // In canvas units the button spans y -49 to 37, which leaves room for the caption above (from
    // 39) and the gate note below (up to -52).
    eng::Button& b =
        look::button(canvas.gameObject(), "Buy", "art/ui/button_green.svg", {0, -6}, {260, 86});
    auto& view = b.gameObject().addComponent<EffectApplyButtonView>();
    view.effect = look::readEffect(content, "BuyLotEffect", lot.GetFactory());
    view.appliedSound = sound_cues::BUY;
    // The button and the lock share one effect object, so the lock shows the state of the very
    // gate that belongs to this purchase. It may be null, which GateShut accepts.
    look.buyEffect = view.effect;
    look::image(b.gameObject(), "Coin", "art/ui/coin.svg", {-86, 2}, {58, 58});
    auto cost = std::make_shared<IncrementalStatCost>();
    cost->incrementalStat = std::make_shared<LotsCount>();
    look::valueText(b.gameObject(), "Price", cost, static_cast<int>(NumberFormat::Amount), 40,
                    {24, 2}, {170, 58});
    eng::Image& lock = look::image(b.gameObject(), "Lock", "art/ui/lock.svg", {118, 30}, {64, 64});
    look.lock = eng::Ref<eng::GameObject>(&lock.gameObject());
    eng::Image& note = look::image(canvas.gameObject(), "Gate", "", {0, -72}, {300, 40});
    note.color = look::colors::kPill;
    look::label(note.gameObject(), "Text", "Finish your factories first", 22, {0, 0}, {290, 34});
    look.gateNote = eng::Ref<eng::GameObject>(&note.gameObject());
}

void buildBuildControl(eng::GameObject& holder) {
    holder.transform().setLocalPosition({0, 0, 0});
    tapSign(holder, "art/world/sign_build.svg", L::SIGN_SIZE * 1.2f);
    holder.addComponent<BuildButton>();
    auto& canvas = look::worldCanvas(holder, "Hint", {0, 2.2f, -0.02f}, {300, 60});
    eng::Image& pill = look::image(canvas.gameObject(), "Panel", "", {0, 0}, {300, 60});
    pill.color = look::colors::kPill;
    look::label(pill.gameObject(), "Text", "Tap to build", 34, {0, 0}, {280, 50});
}

void buildSellControl(eng::GameObject& holder, const std::shared_ptr<Consumable>& money) {
    holder.transform().setLocalPosition({L::BUILDING_WIDTH / 2 + 0.45f, 0, 0});
    tapSign(holder, "art/world/sign_sell.svg", L::SIGN_SIZE * 0.6f);
    auto& sell = holder.addComponent<SellButton>();
    sell.currency = std::static_pointer_cast<Resource>(money);
}

}  // namespace

// An absent effect, or one without a MinValue, counts as open, so such a lot shows no lock.
bool LotLook::GateShut(IEffect* buyEffect) {
    MinValue* gate = buyEffect ? buyEffect->GetSubEffect<MinValue>() : nullptr;
    return gate && !gate->IsReady();
}

void LotLook::Decorate(eng::GameObject& o, const std::string& ageFolder) {
    Lot* lot = o.getComponent<Lot>();
    if (!lot) return;
    auto& self = o.addComponent<LotLook>();
    self.lot = eng::Ref<Lot>(lot);
    // Hung by its top edge and drawn at order -10, behind the signs at order 10.
    self.ground = eng::Ref<eng::SpriteRenderer>(&look::sprite(
        o, "Ground", kGround, L::LOT_GROUND_SIZE, {0, L::LOT_GROUND_TOP, 0}, {0.5f, 1.0f}, -10));
    Factory* factory = lot->GetFactory();
    if (factory) FactoryLook::Decorate(factory->gameObject(), ageFolder);
    content::Content* content = factory ? factory->content : nullptr;
    if (eng::GameObject* buy = lot->buyBtn.get()) buildBuyControl(*buy, *lot, content, self);
    if (eng::GameObject* build = lot->buildBtn.get()) {
        buildBuildControl(*build);
        // The middle of the build sign.
        look::attachFinger(lot->finger, *build, {0, L::SIGN_SIZE.y * 0.55f, 0});
    }
    if (eng::GameObject* sell = lot->sellBtn.get()) buildSellControl(*sell, lot->money);
    o.addComponent<LotControlsFade>();
}

void LotLook::Start() {
    if (Lot* l = lot.get()) gameObject().setName("Lot" + std::to_string(l->lotIndex));
}

void LotLook::Update() {
    Lot* l = lot.get();
    if (!l) return;
    // A missing buy holder counts as bought. bought_ starts at -1, so the first pass always
    // differs and sets the ground picture; later passes touch it only on a change.
    const int bought = l->buyBtn && l->buyBtn->activeSelf() ? 0 : 1;
    if (bought != bought_) {
        bought_ = bought;
        if (eng::SpriteRenderer* g = ground.get())
            g->sprite = eng::SpriteLibrary::shared().get(bought ? kPlot : kGround);
    }
    // Asked every frame, so the lock goes as soon as the gate opens. After the purchase both
    // objects are hidden along with the buy holder they sit under.
    if (!bought) {
        const bool shut = GateShut(buyEffect.get());
        look::setActive(lock.get(), shut);
        look::setActive(gateNote.get(), shut);
    }
}

}  // namespace smokestack
