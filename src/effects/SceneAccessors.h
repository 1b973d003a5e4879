#pragma once

#include <string>

#include "engine/GameObject.h"
#include "values/IValue.h"

namespace smokestack {

class Popup;

// The scene object at a path of names ("Canvas/HUD/SettingsButton"), looked up on every read
// (null when there is none).
class SceneObjectAt : public IAccessor<eng::GameObject*> {
public:
    std::string path;
    eng::GameObject* Value() const override;
};

// The popup on the scene object at a path (null when there is none).
class ScenePopupAt : public IAccessor<Popup*> {
public:
    std::string path;
    Popup* Value() const override;
};

}  // namespace smokestack
