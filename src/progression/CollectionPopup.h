#pragma once

#include "core/MonoSingleton.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace smokestack {

class FactoryData;
class Popup;

// One product of the album: lit once its factory reached the floor that makes it; the icon
// fills with that floor's progress through its upgrade milestones.
class CollectionItem : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Image> iconFillImg;  // a filled image over the icon
    eng::Color lockedColor{0, 0, 0, 0.5f};
    eng::Color unlockedBGColor{0, 0, 0, 0.5f};

    void Init(eng::SpritePtr product, bool unlocked, float completionRate);
};

// One factory of the album: its logo, lit once ever built, and its products.
class CollectionFactory : public eng::Component {
public:
    static inline const eng::Color UNLOCKED_COLOR{1, 1, 1, 1};

    eng::Ref<eng::Image> logoImg;
    eng::Ref<eng::GameObject> itemsContainer;
    eng::PrefabPtr itemTemplate;  // a CollectionItem
    eng::Color lockedColor{0, 0, 0, 0.5f};

    void Init(FactoryData& factoryData);
    // The share of floor `index`'s milestones reached, (band + 1) / (bands + 1), when a
    // factory of this kind stands in the world with that floor; 0 otherwise.
    static float CompletionRate(const FactoryData& factoryData, int index);
};

// The album: every factory of every age with its products, and the current age's count.
class CollectionPopup : public MonoSingleton<CollectionPopup> {
public:
    eng::Ref<eng::GameObject> itemsContainer;
    eng::PrefabPtr itemTemplate;  // a CollectionFactory
    eng::Ref<eng::Label> currentTotal;
    eng::Ref<Popup> popup;

    // Builds the rows again and opens the album.
    void Show();
    void Rebuild();
};

// The album's button on the HUD.
class CollectionPopupButton : public eng::Component {
public:
    void Awake() override;
    void OpenPopup();
};

}  // namespace smokestack
