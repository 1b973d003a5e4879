/*
 * Writes a reference to its own object into the shared counter table on Awake.
 */
#include "economy/views/ResourceView.h"

namespace smokestack {

void ResourceView::Awake() {
    ResourcesManager::displays()[type] = eng::Ref<eng::GameObject>(&gameObject());
}

}  // namespace smokestack
