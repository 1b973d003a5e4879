/*
 * Formats a number for display and keeps the last text, so formatting runs again only when the
 * number, the format or the shared notation differs.
 */
#include "ui/views/IValueValueTextView.h"

#include <cstring>

#include "economy/NumberFormatter.h"

namespace smokestack {

std::string IValueValueTextView::GetValue() {
    if (!value) return {};
    const double number = value->Value();
    std::uint64_t bits;
    // Comparing bits instead of doubles lets a repeated NaN match itself and keeps 0 and -0 apart.
    std::memcpy(&bits, &number, sizeof bits);
    const NumberNotation notation = NumberFormatter::notation;
    if (!written_.valid || written_.bits != bits || written_.format != format ||
        written_.notation != notation)
        written_ = {bits, format, notation, NumberFormatter::Format(number, format), true};
    return written_.text;
}

void IValueValueTextView::Start() {
    subscriptions_.add(value, *this, [this] { UpdateValue(); });
}

void IValueValueTextView::OnDestroy() {
    subscriptions_.release(isQuitting || ValueSubscriptions::AppQuitting());
}

}  // namespace smokestack
