/*
 * Carries out the player's taps on crates, the boost shop, the spin wheel and the free gift. Most
 * actions only say, through target(), which effect stands behind their button; the shared base
 * class then passes readiness, use, application and searches on to it. The target is resolved
 * again on every call, so popups may open, close or change their cards between calls, and a null
 * target means not ready and nothing applied.
 */
#include "app/autoplay/RewardActions.h"

#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "rewards/BoostShopPopup.h"
#include "rewards/Crate.h"
#include "rewards/CratePopup.h"
#include "rewards/CrateSpawnManager.h"
#include "rewards/FreeGift.h"
#include "rewards/SpinWheelPopup.h"
#include "ui/Popup.h"

namespace smokestack {

namespace {

Crate* crateToTap(float minAge) {
    CrateSpawnManager* spawner = CrateSpawnManager::instance();
    // An open popup blocks the tap, for the check and for Apply alike, since both come through
    // here.
    if (!spawner || Popup::isOneOpen()) return nullptr;
    return spawner->OldestCrate(minAge);
}

IEffect* effectOf(const eng::Ref<EffectApplyButtonView>& view) {
    const EffectApplyButtonView* v = view.get();
    // A button hidden by itself or by a parent counts as having no effect.
    return v && v->gameObject().activeInHierarchy() ? v->effect.get() : nullptr;
}

}  // namespace

bool TapCrate::IsReady() {
    return crateToTap(minAge) != nullptr;
}

void TapCrate::Apply() {
    if (Crate* crate = crateToTap(minAge)) crate->OnClick();
}

bool ScreenButtonAction::IsReady() {
    IEffect* e = target();
    return e && e->IsReady();
}

bool ScreenButtonAction::IsUsed() {
    IEffect* e = target();
    return e && e->IsUsed();
}

void ScreenButtonAction::Apply() {
    if (IEffect* e = target()) e->Apply();
}

IEffect* ScreenButtonAction::buttonEffectUnder(eng::GameObject& object) const {
    // A different object, as when the shop's cards change places, drops the cached view. A search
    // that found nothing is repeated on the next call, so a button added later is still picked up.
    if (lookedIn_.get() != &object || !found_) {
        lookedIn_ = eng::Ref<eng::GameObject>(&object);
        found_ = eng::Ref<EffectApplyButtonView>(
            object.getComponentInChildren<EffectApplyButtonView>(true));
    }
    const EffectApplyButtonView* view = found_.get();
    return view ? view->effect.get() : nullptr;
}

IEffect* ScreenButtonAction::FindSubEffect(SubEffectMatch match) {
    // The action itself is tested before its target, so a match on the wrapper hides one deeper
    // down.
    if (match(*this)) return this;
    IEffect* e = target();
    return e ? e->FindSubEffect(match) : nullptr;
}

void ScreenButtonAction::FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) {
    if (match(*this)) out.push_back(this);
    if (IEffect* e = target()) e->FindSubEffects(match, out);
}

IEffect* CollectCrate::target() const {
    CratePopup* popup = CratePopup::instance();
    if (!popup || !popup->isOpen()) return nullptr;
    return effectOf(doubled ? popup->doubleButton : popup->button);
}

IEffect* BuyShopOffer::target() const {
    BoostShopPopup* shop = BoostShopPopup::instance();
    eng::RectTransform* container = shop ? shop->GetContainer(section) : nullptr;
    if (!container || index < 0) return nullptr;
    const auto& cards = container->gameObject().children();
    // The section may hold fewer cards than the index asks for; with three cards, index 3 gives no
    // target.
    if (index >= static_cast<int>(cards.size())) return nullptr;
    return buttonEffectUnder(*cards[static_cast<std::size_t>(index)]);
}

IEffect* SpinTheWheel::target() const {
    SpinWheelPopup* wheel = SpinWheelPopup::instance();
    if (!wheel) return nullptr;
    // No visibility test here, unlike the crate buttons: the effect must be found while the wheel
    // is still closed, or the action could not become ready and open it.
    const EffectApplyButtonView* view = wheel->spinButton.get();
    return view ? view->effect.get() : nullptr;
}

bool SpinTheWheel::IsReady() {
    SpinWheelPopup* wheel = SpinWheelPopup::instance();
    const bool wheelOpen = wheel && wheel->popup && wheel->popup->isOpen();
    // The wheel's own popup may be open; any other one blocks the spin.
    if (Popup::isOneOpen() && !wheelOpen) return false;
    return ScreenButtonAction::IsReady();
}

void SpinTheWheel::Apply() {
    SpinWheelPopup* wheel = SpinWheelPopup::instance();
    if (!wheel) return;
    // The wheel is shown before the spin is applied, and left as it is when already open.
    if (!wheel->popup || !wheel->popup->isOpen()) wheel->Show();
    ScreenButtonAction::Apply();
}

bool CollectFreeGift::IsReady() {
    const FreeGift* gift = FreeGift::instance();
    return gift && gift->canCollect();
}

void CollectFreeGift::Apply() {
    if (FreeGift* gift = FreeGift::instance()) gift->Collect();
}

}  // namespace smokestack
