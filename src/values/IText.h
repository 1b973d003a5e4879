#pragma once

#include <string>

#include "engine/Object.h"

namespace eng {
class Label;
}

namespace smokestack {

// A reference to a text label of the screen: a plain one or a rich one (inline sprites and
// colour tags), at most one of them set. Reading or writing the text goes to the plain label
// when it is set, else to the rich one; with neither, the error "IText missing actual text" is
// logged and nothing changes (reads give an empty text).
class IText {
public:
    eng::Ref<eng::Label> uiText;
    eng::Ref<eng::Label> richText;

    IText() = default;
    IText(eng::Label* plain, eng::Label* rich) : uiText(plain), richText(rich) {}

    std::string text() const;
    void setText(const std::string& value);

    // The rich label is set and the plain one is not.
    bool IsRichTextFilled() const;
    // The plain label is set and the rich one is not.
    bool IsUIFilled() const;

private:
    eng::Label* target() const;
};

}  // namespace smokestack
