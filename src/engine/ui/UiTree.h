#pragma once

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/DrawList.h"

namespace eng {

class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask;
class RectTransform;
class Scene;
class ScrollView;
class Slider;

// The toolkit components of one object (enabled ones; the rectangle always), found with a
// single look at each component.
struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    RectMask* mask = nullptr;
    ScrollView* scroll = nullptr;

    static UiParts of(const GameObject& object);
    // Catches the pointer: a graphic marked so, a button or a scroll view.
    bool catchesPointer() const;
};

// The layout pass: fits overlay canvases to the screen, then walks every canvas top-down,
// placing rectangles, filling sliders, arranging layout groups and fitting content sizes.
class UiLayout {
public:
    static void run(Scene& scene, const Screen& screen, const TextMetrics& metrics);
    static void layoutCanvas(Canvas& canvas, const Screen& screen, const TextMetrics& metrics);
};

}  // namespace eng
