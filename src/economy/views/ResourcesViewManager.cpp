/*
 * Finds display settings by resource identity and falls back to one shared empty record, so
 * callers get a reference in either case. SettingsOf without a manager returns that record and
 * logs nothing.
 */
#include "economy/views/ResourcesViewManager.h"

#include "economy/Resource.h"
#include "engine/Log.h"

namespace smokestack {

namespace {
const ResourceViewSettings kNoSettings;
}

const ResourceViewSettings& ResourcesViewManager::GetSettings(const Resource& resource) {
    auto it = settings.find(&resource);
    if (it != settings.end()) return it->second;
    // The insert reports true only for a resource not yet in the set.
    if (reportedMissing_.insert(&resource).second)
        eng::log::errorf("No view settings for the resource \"{0}\"", resource.name);
    return kNoSettings;
}

const ResourceViewSettings& ResourcesViewManager::SettingsOf(const Resource& resource) {
    ResourcesViewManager* manager = instance();
    return manager ? manager->GetSettings(resource) : kNoSettings;
}

}  // namespace smokestack
