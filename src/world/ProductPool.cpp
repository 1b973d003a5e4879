/*
 * Recycles the products of one template through a queue: Keep appends at the back and Take reads
 * from the front. Take also decides which template is pooled, and asking for another one empties
 * the queue first.
 */
#include "world/ProductPool.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "world/Product.h"

namespace smokestack {

Product* ProductPool::Take(const eng::Prefab& product, eng::GameObject& at) {
    if (template_ != &product) {
        Clear();
        template_ = &product;
        return nullptr;
    }
    // Frames rise from front to back, so once the front is too recent, all the others are too. A
    // product kept in frame 7 can be taken from frame 8.
    while (!kept_.empty() && kept_.front().frame < eng::time().frameCount()) {
        eng::GameObject* o = kept_.front().product.get();
        kept_.pop_front();
        if (!o) continue;
        Product* p = o->getComponent<Product>();
        if (!p) {
            eng::scene().destroy(*o);
            continue;
        }
        o->setParent(&at, false);
        p->PrepareAgain();
        // The reset comes before activation, so the object is never active with its old placement.
        eng::scene().reawaken(*o);
        o->setActive(true);
        return p;
    }
    return nullptr;
}

void ProductPool::Keep(eng::GameObject& product, const eng::Prefab* madeFrom) {
    if (!madeFrom || madeFrom != template_ || kept_.size() >= MAX_KEPT) {
        eng::scene().destroy(product);
        return;
    }
    product.setActive(false);
    kept_.push_back({eng::Ref<eng::GameObject>(&product), eng::time().frameCount()});
}

void ProductPool::Clear() {
    for (Kept& k : kept_)
        if (eng::GameObject* o = k.product.get()) eng::scene().destroy(*o);
    kept_.clear();
}

}  // namespace smokestack
