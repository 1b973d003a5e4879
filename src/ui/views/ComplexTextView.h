#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/views/ValueView.h"
#include "values/IValue.h"

namespace eng {
class Label;
}

namespace smokestack {

// Writes a composite format text ("{0} of {1}") filled with the current texts of its
// parameters, in order (an absent parameter is the empty text).
class ComplexTextView : public ValueView {
public:
    std::string formattedText;
    std::vector<IAccessorPtr<std::string>> parameters;
    eng::Ref<eng::Label> text;      // plain label
    eng::Ref<eng::Label> richText;  // rich-text label

    void Awake() override;
    void UpdateValue() override;

private:
    std::vector<std::string> values_;  // kept between refreshes
    std::string composed_;
};

}  // namespace smokestack
