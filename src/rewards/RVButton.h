#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Button;
}

namespace smokestack {

// A video button's loading state: `loading` shows exactly while no rewarded video is ready.
class RVButton : public eng::Component {
public:
    eng::Ref<eng::Button> watchRvButton;  // the button that starts the video (not used here)
    eng::Ref<eng::GameObject> loading;

    // Hides `loading` when a video is ready (`show`), shows it otherwise.
    void ShowHideLoading(bool show);

    void Update() override;
};

}  // namespace smokestack
