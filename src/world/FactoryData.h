#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/render/Sprite.h"
#include "persistence/PersistentType.h"
#include "values/IValue.h"

namespace smokestack {

class Factory;

// One kind of factory of the catalogue; its asset name is the factory's name. A kind carries no
// economics: prices and earnings follow the lot it is built on.
class FactoryData : public Asset {
public:
    static constexpr int PRODUCTS_PER_FACTORY = 12;
    static constexpr const char* MAX_FLOOR_COUNT_KEY = "MaxFloorCountForFactory";

    IValuePtr price;  // for views only: building costs nothing
    // Product templates, one per floor (repeated from the start past the end). A template's
    // name is its product's name.
    std::vector<eng::PrefabPtr> products;
    std::vector<std::string> productSprites;  // each product's picture (path), in that order
    eng::Color color;
    std::string logoPath;       // sprite under the content folder; empty: none
    eng::Ref<Factory> factory;  // the factory built as this kind right now

    const std::string& factoryName() const { return name; }
    // The logo, read the first time it is asked for (null without a path).
    eng::SpritePtr logo() const;

    // The most floors any factory of this kind has reached (persisted, default 0).
    int maxFloorCount();
    void UpdateMaxFloorCount(int currentFloorCount);
    // Makes `products` PRODUCTS_PER_FACTORY long, repeating the authored list.
    void FillProducts();
    // The picture of product `index` (null without one).
    eng::SpritePtr productIcon(std::size_t index) const;

private:
    PersistentInt& maxFloorCountField();
    std::unique_ptr<PersistentInt> maxFloorCount_;
    mutable eng::SpritePtr logo_;
};

}  // namespace smokestack
