#pragma once

#include <cstddef>
#include <string_view>

namespace eng {

// The deepest nesting of arrays and objects in a JSON text (brackets inside strings skipped),
// found without parsing: readers of outside files refuse a text nested deeper than they need
// before the parser and the writer (which recurse) see it.
std::size_t jsonNestingDepth(std::string_view text);

}  // namespace eng
