#pragma once

#include <cstddef>
#include <deque>

#include "engine/Object.h"
#include "engine/Prefab.h"

namespace eng {
class GameObject;
}

namespace smokestack {

class Product;

// The products of one floor kept for reuse: a product at the end of its run is put away (made
// inactive) and the next press shows it again, set as a new copy of its template would be,
// instead of making and freeing its objects for every product.
class ProductPool {
public:
    static constexpr std::size_t MAX_KEPT = 16;

    ProductPool() = default;
    ProductPool(const ProductPool&) = delete;
    ProductPool& operator=(const ProductPool&) = delete;

    // A kept product of this template, made ready under `at` like a new copy (its Start runs
    // again); null when none is kept. One put away in this frame waits for the next: until
    // then it reads as gone to whoever watched it.
    Product* Take(const eng::Prefab& product, eng::GameObject& at);
    // Puts the product away, or destroys it when it was made from another template than the
    // one kept or enough are kept.
    void Keep(eng::GameObject& product, const eng::Prefab* madeFrom);
    // Destroys what is kept (kept products are root objects: the floor's owner clears them when
    // it goes).
    void Clear();
    std::size_t size() const { return kept_.size(); }

private:
    struct Kept {
        eng::Ref<eng::GameObject> product;
        int frame = 0;  // the frame it was put away in
    };
    const eng::Prefab* template_ = nullptr;
    std::deque<Kept> kept_;  // oldest first
};

}  // namespace smokestack
