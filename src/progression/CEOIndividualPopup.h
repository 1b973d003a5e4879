#pragma once

#include <memory>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "values/IValue.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace smokestack {

class CEO;
class Popup;

// The popup of one CEO: its name as the title and its portrait; the effects inside reach the
// CEO through CEOIndividualPopupCEO.
class CEOIndividualPopup : public MonoSingleton<CEOIndividualPopup> {
public:
    eng::Ref<eng::Label> title;
    eng::Ref<eng::Image> icon;
    std::shared_ptr<CEO> ceo;
    eng::Ref<Popup> popup;

    void Show(std::shared_ptr<CEO> shown);

    void OnAwake() override;
};

// The CEO the popup shows (null before it is first shown).
class CEOIndividualPopupCEO : public IAccessor<CEO*> {
public:
    eng::Ref<CEOIndividualPopup> ceoPopup;  // empty: the scene's popup
    CEO* Value() const override;
};

}  // namespace smokestack
