#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "ui/views/ValueView.h"
#include "ui/views/ViewText.h"

namespace smokestack {

// A value view that writes prefix + value + suffix into its labels. T is the kind of value
// (double, int or std::string; an absent text is the empty text).
template <class T>
class ValueTextView : public ValueView {
public:
    std::string prefix;
    std::string suffix;
    eng::Ref<eng::Label> text;      // plain label
    eng::Ref<eng::Label> richText;  // rich-text label

    // Looks up the labels, then OnAwake.
    void Awake() override {
        findViewLabels(gameObject(), text, richText);
        OnAwake();
    }
    virtual void OnAwake() {}
    virtual T GetValue() = 0;

    void UpdateValue() override {
        composed_.clear();
        composed_ += prefix;
        appendViewValue(composed_, GetValue());
        composed_ += suffix;
        SetText(composed_);
    }
    // Sets each label that is present.
    void SetText(std::string_view value) {
        setLabelText(text.get(), value);
        setLabelText(richText.get(), value);
    }

private:
    std::string composed_;  // kept so that a refresh with nothing new allocates nothing
};

}  // namespace smokestack
