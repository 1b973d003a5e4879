/*
 * Gathers the parameters' texts, fills the format with them and writes the one result to both
 * labels.
 */
#include "ui/views/ComplexTextView.h"

#include "engine/ui/Label.h"
#include "ui/views/ViewText.h"

namespace smokestack {

void ComplexTextView::Awake() {
    findViewLabels(gameObject(), text, richText);
}

void ComplexTextView::UpdateValue() {
    // Follows the current parameter count, so values_[i] stays lined up with parameters[i] if the
    // list has changed.
    values_.resize(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i])
            values_[i] = parameters[i]->Value();
        else
            values_[i].clear();
    }
    fillPlaceholders(formattedText, values_, composed_);
    setLabelText(text.get(), composed_);
    setLabelText(richText.get(), composed_);
}

}  // namespace smokestack
