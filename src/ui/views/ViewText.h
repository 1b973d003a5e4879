#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace eng {
class GameObject;
class Label;
}  // namespace eng

namespace smokestack {

// The labels a text view writes to: a plain one and a rich one, either of which may be absent.
// Both are taken from the view's own object when neither is given (its label goes to `rich`
// when it draws rich text, else to `plain`).
void findViewLabels(const eng::GameObject& object, eng::Ref<eng::Label>& plain,
                    eng::Ref<eng::Label>& rich);
// Sets the text of a label that is present, only when it differs (no copy when unchanged).
void setLabelText(eng::Label* label, std::string_view text);

// Appends a value the way text views write it: a double in the plain general number form
// (15 significant digits, never shortened), an int in decimal, a text as it is.
void appendViewValue(std::string& out, double value);
void appendViewValue(std::string& out, int value);
void appendViewValue(std::string& out, std::string_view value);

// Writes a composite format text into `out`: "{0}", "{1}"... become the texts at those
// indices, "{N,width}" pads the text to width (on the left; a negative width pads on the
// right), a ":format" part after the index is ignored (the arguments are texts already), and
// "{{" / "}}" are single braces. A placeholder without an argument, or that cannot be read,
// is kept as written.
void fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args,
                      std::string& out);

}  // namespace smokestack
