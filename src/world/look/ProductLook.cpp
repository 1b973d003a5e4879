/*
 * Sets up a product's picture and later shifts it sideways into the drop shaft without moving the
 * product. Decorate prepares the template and records the art in a static map that SpriteOf reads;
 * Start finds the picture and the shaft, and Update applies the shift.
 */
#include "world/look/ProductLook.h"

#include "engine/render/SpriteRenderer.h"
#include "world/Factory.h"
#include "world/Product.h"
#include "world/look/WorldLayout.h"

namespace smokestack {

std::map<std::string, std::string>& ProductLook::sprites() {
    static std::map<std::string, std::string> map;
    return map;
}

const std::string& ProductLook::SpriteOf(const std::string& productName) {
    // Static, because callers get a reference that must outlive the call.
    static const std::string none;
    auto it = sprites().find(productName);
    return it == sprites().end() ? none : it->second;
}

void ProductLook::Decorate(eng::GameObject& o, const ProductArt& art) {
    if (!art.sprite.empty()) sprites()[art.name] = art.sprite;
    if (auto* renderer = o.getComponentInChildren<eng::SpriteRenderer>(true)) {
        renderer->size = {look::layout::PRODUCT_SIZE, look::layout::PRODUCT_SIZE};
        renderer->pivot = {0.5f, 0.0f};
        renderer->sortingOrder = FIRST_ORDER;
    }
    o.addComponent<ProductLook>();
}

void ProductLook::Start() {
    product = eng::Ref<Product>(gameObject().getComponent<Product>());
    if (auto* renderer = gameObject().getComponentInChildren<eng::SpriteRenderer>(true))
        picture = eng::Ref<eng::GameObject>(&renderer->gameObject());
    if (Product* p = product.get(); p && p->factory)
        shaftX = p->factory->transform().position().x + look::layout::SHAFT_X;
}

void ProductLook::Update() {
    const Product* p = product.get();
    eng::GameObject* pic = picture.get();
    if (!p || !pic) return;
    float dx = 0;
    if (p->hasBeenStored && !p->isInStorageRoom) {
        // The gap is in world units but the shift is local, hence the division: shaft at 3,
        // product at 2 and scale 0.5 give dx = 2. At or past the shaft dx stays 0.
        const float x = transform().position().x;
        // The product's scale does not change before the storage room.
        if (x < shaftX) dx = (shaftX - x) / transform().localScale().x;
    }
    eng::Vec3 local = pic->transform().localPosition();
    if (local.x != dx) {
        local.x = dx;
        pic->transform().setLocalPosition(local);
    }
}

}  // namespace smokestack
