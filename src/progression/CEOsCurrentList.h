#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "values/IValue.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace smokestack {

class CEO;

// A strip with the portrait of every unlocked CEO, rebuilt whenever the unlock stat changes.
class CEOsCurrentList : public eng::Component {
public:
    eng::PrefabPtr itemTemplate;  // a CEOItem

    void UpdateContent();

    void Awake() override;
    void OnDestroy() override;

private:
    std::weak_ptr<IValue> subscribed_;
    eng::EventId handler_ = 0;
};

// One portrait of the strip; its button opens the CEO's own popup.
class CEOItem : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Button> openBtn;
    std::shared_ptr<CEO> ceo;

    void Init(std::shared_ptr<CEO> shown);
    void OpenPopup();
};

}  // namespace smokestack
