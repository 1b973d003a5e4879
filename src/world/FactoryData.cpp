/*
 * Loads a factory kind's pictures on demand, keeps the stored record of its highest floor count
 * and stretches its product lists to a fixed length. Reading and raising the record both go
 * through one field, made on first use.
 */
#include "world/FactoryData.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"
#include "persistence/StoredRange.h"

namespace smokestack {

eng::SpritePtr FactoryData::logo() const {
    if (!logo_ && !logoPath.empty()) logo_ = eng::SpriteLibrary::shared().get(logoPath);
    return logo_;
}

PersistentInt& FactoryData::maxFloorCountField() {
    const std::string key = std::string(MAX_FLOOR_COUNT_KEY) + "_" + name;
    // The key holds the kind's name, so a field made under an earlier name is replaced.
    if (!maxFloorCount_ || maxFloorCount_->key() != key)
        maxFloorCount_ = std::make_unique<PersistentInt>(key, 0);
    return *maxFloorCount_;
}

int FactoryData::maxFloorCount() {
    // The collection counts one product per floor reached: never more than there are products.
    PersistentInt& field = maxFloorCountField();
    return clampStored(field.key(), field.value(), 0, static_cast<int>(products.size()));
}

void FactoryData::UpdateMaxFloorCount(int currentFloorCount) {
    PersistentInt& field = maxFloorCountField();
    // Compares with the stored number, not the clamped one, so the record never goes down.
    if (currentFloorCount > field.value()) field.SetValue(currentFloorCount);
}

void FactoryData::FillProducts() {
    if (products.empty()) return;
    // With 5 products, slot 7 takes 7 % 5 = 2; a list longer than 12 is cut.
    std::vector<eng::PrefabPtr> filled(PRODUCTS_PER_FACTORY);
    std::vector<std::string> sprites(PRODUCTS_PER_FACTORY);
    for (int i = 0; i < PRODUCTS_PER_FACTORY; ++i) {
        filled[i] = products[i % products.size()];
        if (!productSprites.empty()) sprites[i] = productSprites[i % productSprites.size()];
    }
    products = std::move(filled);
    productSprites = std::move(sprites);
}

eng::SpritePtr FactoryData::productIcon(std::size_t index) const {
    if (index >= productSprites.size() || productSprites[index].empty()) return nullptr;
    return eng::SpriteLibrary::shared().get(productSprites[index]);
}

}  // namespace smokestack
