/*
 * Reads and writes a label's text through target(), which picks the label anew at each call.
 */
#include "values/IText.h"

#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace smokestack {

eng::Label* IText::target() const {
    if (eng::Label* plain = uiText.get()) return plain;
    if (eng::Label* rich = richText.get()) return rich;
    eng::log::error("IText missing actual text");
    return nullptr;
}

std::string IText::text() const {
    eng::Label* label = target();
    return label ? label->text : std::string();
}

void IText::setText(const std::string& value) {
    if (eng::Label* label = target()) label->setText(value);
}

bool IText::IsRichTextFilled() const {
    // With both labels set, this and IsUIFilled are both false, though target() still uses the
    // plain one.
    return richText && !uiText;
}

bool IText::IsUIFilled() const {
    return uiText && !richText;
}

}  // namespace smokestack
