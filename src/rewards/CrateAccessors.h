#pragma once

#include <string>

#include "economy/ResourcesManager.h"
#include "engine/Object.h"
#include "rewards/CrateData.h"
#include "values/IValue.h"

namespace smokestack {

class Crate;
class Resource;

// The reward of a crate and its texts, for what is authored on crate templates and in the
// crate popup. A missing crate reads as nothing (0, empty texts, no resource).

// A crate's data (held weakly).
class CrateCrateData : public IAccessor<const CrateData*> {
public:
    CrateCrateData() = default;
    explicit CrateCrateData(Crate* crate);
    eng::Ref<Crate> crate;
    const CrateData* Value() const override;
};

// The data of the crate the crate popup shows.
class CratePopupData : public IAccessor<const CrateData*> {
public:
    const CrateData* Value() const override;
};

// The amount; its change list can be subscribed to but is never raised.
class CrateAmount : public IValue {
public:
    IAccessorPtr<const CrateData*> data;
    double Value() const override;
    Handlers& OnValueChanged() override { return own_; }

private:
    Handlers own_;
};

class CrateResource : public IAccessor<Resource*> {
public:
    IAccessorPtr<const CrateData*> data;
    Resource* Value() const override;
};

class CrateResourceType : public IAccessor<ResourcesManager::Type> {
public:
    IAccessorPtr<const CrateData*> data;
    ResourcesManager::Type Value() const override;
};

class CrateTitle : public IAccessor<std::string> {
public:
    IAccessorPtr<const CrateData*> data;
    std::string Value() const override;
};

class CrateDescription : public IAccessor<std::string> {
public:
    IAccessorPtr<const CrateData*> data;
    std::string Value() const override;
};

}  // namespace smokestack
