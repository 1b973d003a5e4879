#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Asset.h"
#include "core/MonoSingleton.h"
#include "engine/Math.h"

namespace smokestack {

class Resource;

// How a resource is named and coloured on screen, and the symbol put before its amounts.
struct ResourceViewSettings {
    std::string name;
    eng::Color color;
    std::string symbol;
};

// Orders resources by identity; lets a map keyed by shared pointers be searched by reference.
struct ResourceOrder {
    using is_transparent = void;
    static const Resource* of(const std::shared_ptr<Resource>& r) { return r.get(); }
    static const Resource* of(const Resource* r) { return r; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return of(a) < of(b);
    }
};
using ResourceViewSettingsMap =
    std::map<std::shared_ptr<Resource>, ResourceViewSettings, ResourceOrder>;

// Authored display settings of the resources, handed to the scene's manager.
class ResourceViewSettingsTable : public Asset {
public:
    ResourceViewSettingsMap settings;
};

// The scene's display settings per resource (mission rewards take the colour, skill-tree
// rewards the symbol).
class ResourcesViewManager : public MonoSingleton<ResourcesViewManager> {
public:
    ResourceViewSettingsMap settings;

    // The settings of a resource; an unknown resource gets empty settings (and one logged
    // error).
    const ResourceViewSettings& GetSettings(const Resource& resource);
    // The same through the scene's manager; empty settings without one.
    static const ResourceViewSettings& SettingsOf(const Resource& resource);

private:
    std::set<const Resource*> reportedMissing_;
};

}  // namespace smokestack
