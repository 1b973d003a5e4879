#pragma once

#include <functional>
#include <utility>

namespace smokestack::DelegateUtils {

// selector(source): reads something out of a source through a given function.
template <class Source, class Selector>
decltype(auto) Get(Source&& source, Selector&& selector) {
    return std::invoke(std::forward<Selector>(selector), std::forward<Source>(source));
}

// Runs action(source).
template <class Source, class Action>
void Apply(Source&& source, Action&& action) {
    std::invoke(std::forward<Action>(action), std::forward<Source>(source));
}

}  // namespace smokestack::DelegateUtils
