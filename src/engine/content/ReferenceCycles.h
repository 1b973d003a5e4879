#pragma once

namespace smokestack::content {

class ContentContext;

// Reports, naming the assets, every cycle among the references the assets make to one another
// (a variable among its own multipliers, two values that read each other...): reading a value
// on such a cycle would never end. A group of assets tied by more cycles than are worth
// listing gets one further fault that names all of them. The assets of each cycle are then read
// again without their references to one another, so that nothing reads or owns itself.
// Time and memory grow with the number of assets and references; nothing here calls itself,
// so long chains are fine.
void reportReferenceCycles(ContentContext& context);

}  // namespace smokestack::content
