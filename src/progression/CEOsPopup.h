#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "effects/IEffect.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace smokestack {

class CEO;
class EffectApplyButtonView;
class Popup;

// The CEO list: an entry that unlocks a random CEO, then one entry per CEO in display order.
// The entries' effect buttons do the work; the list reports whether any of them is ready
// (isReady) and whether all are used (isUsed), for the feedback bound to it.
class CEOsPopup : public MonoSingleton<CEOsPopup>, public IEffectStateContainer {
public:
    eng::Ref<eng::GameObject> itemsContainer;
    eng::PrefabPtr randomItemTemplate;  // a CEORandomView
    eng::PrefabPtr itemTemplate;        // a CEOView
    std::vector<eng::Ref<EffectApplyButtonView>> effectButtons;
    eng::Ref<Popup> popup;
    eng::Ref<eng::GameObject> finger;  // the random entry's guidance finger

    bool isReady() const override { return isReady_; }
    bool isUsed() const override { return isUsed_; }
    // Refreshes every button's state, then the two answers.
    void UpdateState() override;

    void Show();
    // Rebuilds the entries and collects their effect buttons (hidden ones too).
    void UpdateContent();

    void OnAwake() override;
    void Start() override;

private:
    bool isReady_ = false;
    bool isUsed_ = false;
};

// The random-unlock entry: the price of the next unlock, kept up to date by its own events
// (when the scene starts it and whenever the unlock stat changes).
class CEORandomView : public eng::Component {
public:
    eng::Ref<eng::Label> priceLbl;
    eng::Ref<eng::GameObject> finger;

    void Init();

    void Start() override;
    // Writes the price again when the number notation changed.
    void Update() override;
    void OnDestroy() override;

private:
    std::weak_ptr<IValue> subscribed_;
    eng::EventId handler_ = 0;
    std::uint64_t priceNotation_ = 0;
};

// One CEO of the list: its portrait and name; the effects inside reach it through CEOViewCEO.
class CEOView : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Label> nameLbl;
    std::shared_ptr<CEO> ceo;

    void Init(std::shared_ptr<CEO> shown);
    // Rebuilds the list this entry is in.
    void UpdatePopup();
};

// The CEO of the entry that holds it.
class CEOViewCEO : public IAccessor<CEO*> {
public:
    eng::Ref<CEOView> ceoView;
    CEO* Value() const override;
};

}  // namespace smokestack
