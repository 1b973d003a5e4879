#pragma once

#include "engine/Component.h"

namespace smokestack {

// Makes a vertical list as tall as its content when it starts: the heights of its active
// children, one layout spacing after each, plus the layout's top and bottom padding.
class ContentSizeAdjuster : public eng::Component {
public:
    void Start() override;

    // The height the list takes.
    float ContentHeight() const;
};

}  // namespace smokestack
