#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

class GameObject;

// Object template: the name copies are made from (a copy is named name + "(Clone)") and the
// recipe that fills a fresh object with its components and children.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};
using PrefabPtr = std::shared_ptr<const Prefab>;

inline PrefabPtr makePrefab(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}

}  // namespace eng
