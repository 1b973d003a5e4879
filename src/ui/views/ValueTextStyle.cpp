/*
 * Copies the authored settings into a view's own fields, so a later change to the style shows only
 * once it is applied again.
 */
#include "ui/views/ValueTextStyle.h"

#include "economy/views/ResourceTextView.h"
#include "ui/views/IValueValueTextView.h"

namespace smokestack {

void ValueTextStyle::applySchedule(ValueView& view) const {
    view.updateDelay = updateDelay;
    view.updateDelayNonFocus = updateDelayNonFocus;
}

void ValueTextStyle::applyTo(IValueValueTextView& view) const {
    // The explicit argument picks the template for the base view; a plain applyTo(view) would call
    // this overload again without end.
    applyTo<std::string>(view);
    view.format = format;
}

void ValueTextStyle::applyTo(ResourceTextView& view) const {
    applyTo<std::string>(view);
    view.numberFormat = format;
}

}  // namespace smokestack
