/*
 * Reads the resource anew on every GetValue call and passes the number through NumberFormatter.
 */
#include "economy/views/ResourceTextView.h"

#include "economy/NumberFormatter.h"
#include "economy/Resource.h"

namespace smokestack {

std::string ResourceTextView::GetValue() {
    if (!resource) return {};
    return NumberFormatter::Format(resource->value(), numberFormat);
}

}  // namespace smokestack
