/*
 * Reads a crate's reward for authored views. Each field accessor goes through dataOf, which gives
 * null both when no source is set and when the source finds no crate.
 */
#include "rewards/CrateAccessors.h"

#include "rewards/Crate.h"
#include "rewards/CratePopup.h"

namespace smokestack {

namespace {

const CrateData* dataOf(const IAccessorPtr<const CrateData*>& data) {
    return data ? data->Value() : nullptr;
}

}  // namespace

CrateCrateData::CrateCrateData(Crate* crate) : crate(crate) {}

const CrateData* CrateCrateData::Value() const {
    const Crate* c = crate.get();
    // Points into the crate itself, so it must not be kept beyond the crate's life.
    return c ? &c->data : nullptr;
}

const CrateData* CratePopupData::Value() const {
    const CratePopup* popup = CratePopup::instance();
    return popup ? &popup->data : nullptr;
}

double CrateAmount::Value() const {
    const CrateData* d = dataOf(data);
    return d ? d->amount : 0;
}

Resource* CrateResource::Value() const {
    const CrateData* d = dataOf(data);
    return d ? d->resource.get() : nullptr;
}

ResourcesManager::Type CrateResourceType::Value() const {
    const CrateData* d = dataOf(data);
    // Money is also the answer when there is no crate; only a null data pointer tells the two
    // apart.
    return d ? d->resourceType : ResourcesManager::Type::Money;
}

std::string CrateTitle::Value() const {
    const CrateData* d = dataOf(data);
    return d ? d->crateTitle : std::string();
}

std::string CrateDescription::Value() const {
    const CrateData* d = dataOf(data);
    return d ? d->crateDescription : std::string();
}

}  // namespace smokestack
