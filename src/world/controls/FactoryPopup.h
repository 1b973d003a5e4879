#pragma once

#include <functional>
#include <memory>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace eng {
class Button;
class Image;
class Label;
}  // namespace eng

namespace smokestack {

class FactoryData;
class Popup;

// One choice of the factory popup: the kind's logo and name; a tap hands its catalogue index to
// the popup's callback.
class FactoryButton : public eng::Component {
public:
    eng::Ref<eng::Image> logoImg;
    eng::Ref<eng::Label> priceLbl;  // for views; not set here
    eng::Ref<eng::Label> nameLbl;
    eng::Ref<eng::Image> colorImg;  // tinted with the kind's colour (optional)
    int index = -1;
    std::function<void()> callback;

    void Init(const FactoryData& factoryData, int index, std::function<void()> callback);
    void OnClick();

    void Awake() override;

private:
    eng::Ref<eng::Button> button_;
};

// The choice of factory for an empty lot: the first kinds of the current age's catalogue that
// no lot has built yet, at most PROPOSED_FACTORIES of them, in catalogue order.
class FactoryPopup : public MonoSingleton<FactoryPopup> {
public:
    static constexpr int PROPOSED_FACTORIES = 3;

    eng::Ref<eng::GameObject> buttonsContainer;
    eng::PrefabPtr factoryButtonTemplate;  // makes an object with a FactoryButton
    eng::Ref<Popup> popup;                 // the Popup on this object when not set

    void Show(std::function<void(int index)> callback);
    // Whether some lot has the catalogue's kind `index` built.
    static bool IsBuilt(int index);

    void OnAwake() override;
};

}  // namespace smokestack
