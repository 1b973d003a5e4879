/*
 * Resizes the grid's cells and the object's rectangle once, in Awake, by the same factor, so both
 * keep their relation.
 */
#include "ui/feedback/GridLayoutScaler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

void GridLayoutScaler::Awake() {
    const eng::Screen& screen = eng::engine().screen();
    if (screen.height <= 0) return;
    // A 1080 by 2160 screen gives 1 and changes nothing; 1080 by 1920 gives 1.125.
    const float factor = static_cast<float>(screen.width) / static_cast<float>(screen.height) * 2;
    eng::log::infof("adjuster var: {0}", factor);
    if (auto* grid = gameObject().getComponent<eng::GridLayoutGroup>())
        grid->cellSize = grid->cellSize * factor;
    if (auto* rect = gameObject().getComponent<eng::RectTransform>())
        rect->setSize(rect->size() * factor);
}

}  // namespace smokestack
