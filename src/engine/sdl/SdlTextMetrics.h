#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/sdl/FontSet.h"

namespace eng {

// Text sizes measured with the real font, laid out exactly as the window draws them. Without
// a font it falls back to the estimate.
class SdlTextMetrics : public TextMetrics {
public:
    explicit SdlTextMetrics(std::shared_ptr<FontSet> fonts);
    Vec2 measure(const std::string& text, bool rich, float fontSize,
                 float wrapWidth) const override;

private:
    std::shared_ptr<FontSet> fonts_;
    mutable std::unordered_map<std::string, Vec2> cache_;
};

}  // namespace eng
