/*
 * Compares a resource with a threshold that is read and cut to a whole number at each check.
 */
#include "effects/Minimum.h"

#include "economy/Resource.h"
#include "values/IncrementalStatCore.h"

namespace smokestack {

int Minimum::RequiredAmount() const {
    return WholeNumber(valueOr(value, 0));
}

bool Minimum::IsReady() {
    return resource && resource->HasEnough(RequiredAmount());
}

}  // namespace smokestack
