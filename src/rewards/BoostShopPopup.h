#pragma once

#include <memory>
#include <vector>

#include "core/GameHooks.h"
#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Tween.h"
#include "rewards/BoostData.h"

namespace eng {
class RectTransform;
}

namespace smokestack {

class BoostShopData;
class Popup;

// The boost shop: a scrolling popup with a section of profit boosts and one of time warps, one
// button per offer, made from the button templates when the shop is created (later changes of
// the offer lists are not shown). It opens at a scroll position: a fixed one, or one section's.
class BoostShopPopup : public MonoSingleton<BoostShopPopup> {
public:
    using Section = ShopSection;

    static constexpr float SCROLL_DURATION = 0.2f;
    static constexpr float SECTION_TOP = 200;  // a section opens this far below the view's top

    std::vector<ProfitBoostData> profitBoostData;
    eng::Ref<eng::RectTransform> profitBoostsContainer;  // marks the Boosts section
    eng::PrefabPtr profitBoostTemplate;                  // a BoostButtonProfit
    std::vector<WarpBoostData> warpBoostData;
    eng::Ref<eng::RectTransform> warpBoostsContainer;  // marks the Warps section
    eng::PrefabPtr warpBoostTemplate;                  // a BoostButtonWarp
    eng::Ref<eng::RectTransform> scrollContainer;      // the scrolled content
    eng::Ref<Popup> popup;                             // the popup on this object when not set
    // What the buttons' purchases do; without it the buttons buy nothing.
    std::shared_ptr<const BoostShopData> purchases;

    bool isOpen() const;

    eng::RectTransform* GetContainer(Section section) const;
    // The scroll position that brings a section's top SECTION_TOP below the top of the view,
    // never past the end of the content.
    float GetPosition(Section section) const;
    void Show(float posOfContentY);
    void Show(Section section) { Show(GetPosition(section)); }
    void Scroll(float posOfContentY);
    void Scroll(Section section) { Scroll(GetPosition(section)); }
    // Opens at a section, or only scrolls there when open already (the open-shop effect).
    void Open(Section section);

    // Empties both containers and makes one button per offer.
    void Build();

    void OnAwake() override;
    void OnDestroy() override;

private:
    template <class Button, class Data>
    void fill(eng::RectTransform* container, const eng::PrefabPtr& buttonTemplate,
              const std::vector<Data>& offers);

    eng::TweenRef scrollTween_;
};

}  // namespace smokestack
