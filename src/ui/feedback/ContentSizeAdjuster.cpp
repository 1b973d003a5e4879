/*
 * Adds up the content's height and sets it on the object's own rectangle once, in Start; children
 * added or resized later are not counted.
 */
#include "ui/feedback/ContentSizeAdjuster.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

float ContentSizeAdjuster::ContentHeight() const {
    const auto* layout = gameObject().getComponent<eng::HorizontalOrVerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0;
    float height = layout ? layout->padding.top + layout->padding.bottom : 0;
    for (const eng::GameObject* child : gameObject().children()) {
        // Skipped children add no spacing either. Two active children 100 high, with spacing 5 and
        // padding 10 above and below, give 20 + 105 + 105 = 230.
        if (!child->activeSelf()) continue;
        if (const auto* rect = child->getComponent<eng::RectTransform>())
            height += rect->size().y + spacing;
    }
    return height;
}

void ContentSizeAdjuster::Start() {
    if (auto* rect = gameObject().getComponent<eng::RectTransform>())
        rect->setSizeAlong(1, ContentHeight());
}

}  // namespace smokestack
