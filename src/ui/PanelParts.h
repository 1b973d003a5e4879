#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace smokestack::panel {

// Pieces shared by the dialogs built from templates: elements centred in their parent and bold
// captions that shrink to fit.

// A child element of `size` whose centre sits `center` canvas units from the parent's centre.
eng::RectTransform& element(eng::GameObject& parent, const std::string& name, eng::Vec2 center,
                            eng::Vec2 size);
// A bold caption on `o`, shrinking down to half its size to fit the element.
eng::Label& text(eng::GameObject& o, const std::string& value, float fontSize, eng::Color color,
                 eng::TextAlign align = eng::TextAlign::Center);

}  // namespace smokestack::panel
