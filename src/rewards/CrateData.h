#pragma once

#include <memory>
#include <string>

#include "economy/ResourcesManager.h"
#include "values/IValue.h"

namespace smokestack {

class Resource;

// The reward inside a crate: an amount of money or diamonds, fixed by Init when the crate is
// made, and the texts and picture of its popup.
class CrateData {
public:
    // The share of amountValue a crate pays.
    static constexpr double AMOUNT_SHARE = 0.5;

    IValuePtr amountValue;  // the base of the reward
    ResourcesManager::Type resourceType = ResourcesManager::Type::Money;
    std::string crateTitle;
    std::string crateDescription;
    std::string icon;                    // sprite under the content folder, shown in the popup
    bool hasRV = false;                  // collecting needs a rewarded video
    std::string rvType;                  // the kind of video reward reported for it
    double amount = 0;                   // set by Init
    std::shared_ptr<Resource> resource;  // set by Init

    // amount = half of amountValue now (a value that is not a number counts as 0); resource =
    // the resources manager's resource of resourceType.
    void Init();
};

}  // namespace smokestack
