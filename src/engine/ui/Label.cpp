#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {

Vec2 Label::preferredSize(const TextMetrics& metrics) const {
    float width = 0;
    if (wrap)
        if (auto* rt = gameObject().getComponent<RectTransform>()) width = rt->size().x;
    return metrics.measure(text, rich, fontSize, width);
}

float Label::fittedFontSize(const TextMetrics& metrics, Vec2 box) const {
    if (!autoSize || text.empty()) return fontSize;
    if (fittedText_ == text && fittedBox_ == box && fittedFor_ == fontSize) return fittedSize_;
    auto fits = [&](float size) {
        Vec2 m = metrics.measure(text, rich, size, wrap ? box.x : 0);
        return m.x <= box.x + 0.01f && m.y <= box.y + 0.01f;
    };
    float lo = std::min(fontSizeMin, fontSize), hi = fontSize;
    float result = lo;
    if (fits(hi)) {
        result = hi;
    } else {
        // Largest fitting size to a tenth of a unit.
        for (int i = 0; i < 12 && hi - lo > 0.1f; ++i) {
            float mid = (lo + hi) * 0.5f;
            if (fits(mid))
                lo = mid;
            else
                hi = mid;
        }
        result = lo;
    }
    fittedText_ = text;
    fittedBox_ = box;
    fittedFor_ = fontSize;
    fittedSize_ = result;
    return result;
}

void Label::draw(const UiDrawContext& c) const {
    if (text.empty()) return;
    Color col = drawColor(c.alpha);
    if (col.a <= 0) return;
    float scale = c.pixelScale();
    DrawText t;
    t.text = text;
    t.rich = rich;
    t.fontSize = fittedFontSize(c.metrics, {c.localRect.w, c.localRect.h}) * scale;
    t.box = c.quad.bounds();
    t.align = align;
    t.valign = valign;
    t.wrap = wrap;
    t.color = col;
    t.bold = bold;
    t.outline = outline * scale;
    if (gradient) {
        t.gradient = true;
        t.gradientTop = {gradientTop.r * col.r, gradientTop.g * col.g, gradientTop.b * col.b,
                         gradientTop.a * col.a};
        t.gradientBottom = {gradientBottom.r * col.r, gradientBottom.g * col.g,
                            gradientBottom.b * col.b, gradientBottom.a * col.a};
    }
    c.list.add(std::move(t));
}

}  // namespace eng
