/*
 * Feeds the amounts a resource reports as earned into the mission's progress; without a resource
 * nothing is counted.
 */
#include "progression/MissionEarnResource.h"

#include "economy/Resource.h"

namespace smokestack {

void MissionEarnResource::Init() {
    if (resource) CountReports(resource, resource->OnEarned);
}

}  // namespace smokestack
