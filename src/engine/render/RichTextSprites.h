#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace eng {

// The pictures rich text shows inline: <sprite=N> takes index N of the default sheet,
// <sprite="name" index=N> index N of a named sheet. Filled by content at start.
class RichTextSprites {
public:
    static void setDefault(int index, SpritePtr sprite);
    static void setNamed(const std::string& sheet, SpritePtr sprite, int index = 0);
    // The sprite for a code; an empty sheet name is the default sheet. Null when unknown.
    static SpritePtr find(const std::string& sheet, int index);
    static void clear();
};

}  // namespace eng
