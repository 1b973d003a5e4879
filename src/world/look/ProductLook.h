#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace smokestack {

class Product;
struct ProductArt;

// Keeps a product's picture where the art wants it: once it drops off the belt it falls down
// the drop shaft of the storeys (the product itself still drifts on), and newer products draw
// over older ones, all in front of the belt.
class ProductLook : public eng::Component {
public:
    static constexpr int FIRST_ORDER = 20000;

    float shaftX = 0;  // world x of the shaft's middle
    eng::Ref<Product> product;
    eng::Ref<eng::GameObject> picture;

    // What the product template gets for the window (the Product's decoration hook).
    static void Decorate(eng::GameObject& product, const ProductArt& art);
    // The picture of a product by name, as decorated so far (empty when unknown).
    static const std::string& SpriteOf(const std::string& productName);

    void Start() override;
    void Update() override;
    int executionOrder() const override { return 10; }  // after the product moved

private:
    static std::map<std::string, std::string>& sprites();
};

}  // namespace smokestack
