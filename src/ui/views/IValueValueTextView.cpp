#include "ui/views/IValueValueTextView.h"

#include "economy/NumberFormatter.h"

namespace smokestack {

std::string IValueValueTextView::GetValue() {
    if (!value) return {};
    return NumberFormatter::Format(value->Value(), format);
}

void IValueValueTextView::Start() {
    subscriptions_.add(value, *this, [this] { UpdateValue(); });
}

void IValueValueTextView::OnDestroy() {
    subscriptions_.release(isQuitting || ValueSubscriptions::AppQuitting());
}

}  // namespace smokestack
