/*
 * Performs taps and button presses on whatever is on screen at the moment, through the effect
 * interface. No target is cached: each query and each Apply() looks it up again, so a popup that
 * closes between IsReady() and Apply() turns the press into a no-op. ScreenButtonAction forwards
 * to the effect that target() finds, and a null target reads as neither ready nor used.
 */
#include "core/autoplay/RewardActions.h"

#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "rewards/BoostShopPopup.h"
#include "rewards/Crate.h"
#include "rewards/CratePopup.h"
#include "rewards/CrateSpawnManager.h"
#include "ui/Popup.h"

namespace smokestack {

namespace {

Crate* crateToTap(float minAge) {
    CrateSpawnManager* spawner = CrateSpawnManager::instance();
    // An open popup hides every crate from this search, so TapCrate is not ready until it closes.
    if (!spawner || Popup::isOneOpen()) return nullptr;
    return spawner->OldestCrate(minAge);
}

IEffect* effectOf(const eng::Ref<EffectApplyButtonView>& view) {
    const EffectApplyButtonView* v = view.get();
    // A button under a hidden parent counts as hidden too, and gives no effect.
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

IEffect* ScreenButtonAction::FindSubEffect(SubEffectMatch match) {
    // The action itself is tested before its target, so a match here ends the search.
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
    // With 3 cards, indexes 0 to 2 pass and 3 gives no target.
    if (index >= static_cast<int>(cards.size())) return nullptr;
    auto* view =
        cards[static_cast<std::size_t>(index)]->getComponentInChildren<EffectApplyButtonView>(true);
    return view ? view->effect.get() : nullptr;
}

}  // namespace smokestack
