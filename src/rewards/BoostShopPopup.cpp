/*
 * Fills the boost shop with one button per offer and scrolls it to a section. On awake it finds
 * its popup, builds the buttons and sets the open-shop hook, which leads to Open: a closed shop is
 * shown, an open one only scrolls. Both ways go through Scroll, which keeps a single tween on the
 * content. The purchase effect of each button ends by hiding the popup.
 */
#include "rewards/BoostShopPopup.h"

#include <algorithm>

#include "effects/Composite.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "rewards/BoostButton.h"
#include "rewards/BoostShopData.h"
#include "rewards/HidePopup.h"
#include "ui/Popup.h"

namespace smokestack {

namespace {

// Overloaded on the button type, so the one fill template gets the right purchase for either
// section.
std::shared_ptr<IEffect> purchaseOf(const BoostShopData& data, BoostButtonProfit& button) {
    return data.ProfitPurchase(button);
}
std::shared_ptr<IEffect> purchaseOf(const BoostShopData& data, BoostButtonWarp& button) {
    return data.WarpPurchase(button);
}

}  // namespace

bool BoostShopPopup::isOpen() const {
    const Popup* p = popup.get();
    return p && p->isOpen();
}

eng::RectTransform* BoostShopPopup::GetContainer(Section section) const {
    return section == Section::Warps ? warpBoostsContainer.get() : profitBoostsContainer.get();
}

float BoostShopPopup::GetPosition(Section section) const {
    eng::RectTransform* container = GetContainer(section);
    eng::RectTransform* content = scrollContainer.get();
    if (!container || !content) return 0;
    const float a = container->anchoredPosition().y;
    const float h = content->rect().h;
    eng::RectTransform* view = content->parentRectTransform();
    const float v = view ? view->rect().h : 0;
    // A section further down has a more negative y, so -a is its depth in the content. With a =
    // -900, h = 2000 and v = 800 this is min(700, 1200) = 700; with a = -1800 it is min(1600,
    // 1200) = 1200, the end of the content.
    return std::min(-SECTION_TOP - a, h - v);
}

void BoostShopPopup::Show(float posOfContentY) {
    Scroll(posOfContentY);
    if (Popup* p = popup.get()) p->Show();
}

void BoostShopPopup::Scroll(float posOfContentY) {
    eng::log::infof("Scroll to {0}", posOfContentY);
    eng::RectTransform* content = scrollContainer.get();
    if (!content) return;
    // Ends a scroll still running, so two tweens do not pull the content to different places.
    scrollTween_.kill();
    // The content may be destroyed while the tween runs, so both functions go through a weak
    // reference: the getter then reads 0 and the setter does nothing.
    eng::Ref<eng::RectTransform> target(content);
    scrollTween_ = eng::tweens()
                       .to(
                           [target] {
                               eng::RectTransform* c = target.get();
                               return c ? c->anchoredPosition().y : 0.0f;
                           },
                           [target](float y) {
                               if (eng::RectTransform* c = target.get())
                                   c->setAnchoredPosition({c->anchoredPosition().x, y});
                           },
                           posOfContentY, SCROLL_DURATION)
                       .target(content->gameObject());
}

void BoostShopPopup::Open(Section section) {
    if (isOpen())
        Scroll(section);
    else
        Show(section);
}

template <class Button, class Data>
void BoostShopPopup::fill(eng::RectTransform* container, const eng::PrefabPtr& buttonTemplate,
                          const std::vector<Data>& offers) {
    if (!container) return;
    eng::GameObject& holder = container->gameObject();
    // A copy of the list, so that destroying a child cannot disturb the loop.
    const std::vector<eng::GameObject*> old = holder.children();
    for (eng::GameObject* child : old)
        eng::scene().destroyImmediate(*child);
    // The old buttons are gone by now, so without a template the section ends up empty.
    if (!buttonTemplate) return;
    for (const Data& offer : offers) {
        eng::GameObject& copy = eng::scene().instantiate(*buttonTemplate, &holder);
        Button* button = copy.getComponent<Button>();
        if (!button) {
            eng::log::errorf("Boost shop: the template '{0}' has no shop button",
                             buttonTemplate->name);
            continue;
        }
        // Stores the offer on the button, which is where the purchase effect made below reads its
        // price and amounts.
        button->Init(offer);
        // The shop closes on a purchase, so what it did shows: the boost's timer, the coins.
        if (auto* apply = copy.getComponentInChildren<EffectApplyButtonView>(true);
            apply && purchases)
            apply->effect = std::make_shared<Composite>(EffectList{
                purchaseOf(*purchases, *button), std::make_shared<HidePopup>(popup.get())});
    }
}

void BoostShopPopup::Build() {
    fill<BoostButtonProfit>(profitBoostsContainer.get(), profitBoostTemplate, profitBoostData);
    fill<BoostButtonWarp>(warpBoostsContainer.get(), warpBoostTemplate, warpBoostData);
}

void BoostShopPopup::OnAwake() {
    // Has to come before Build, which hands the popup to the hide effect of each button.
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
    Build();
    // The hook looks the shop up on each call instead of capturing this object, and does nothing
    // when there is none.
    GameHooks::openShop = [](ShopSection section) {
        if (BoostShopPopup* shop = BoostShopPopup::instance()) shop->Open(section);
    };
}

void BoostShopPopup::OnDestroy() {
    // The tween is bound to the content's object, not to this component, so it is stopped here by
    // hand.
    scrollTween_.kill();
    MonoSingleton::OnDestroy();
}

}  // namespace smokestack
