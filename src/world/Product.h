#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/render/Sprite.h"

namespace eng {
class Rigidbody;
class SpriteRenderer;
}  // namespace eng

namespace smokestack {

class Factory;
class Floor;
class WorkerSpeeder;

// The authored look of a product: its name (the template's name) and its picture.
struct ProductArt {
    std::string name;
    std::string sprite;  // path under the content folder; empty: a plain shape
};

// A product on its way from the press to the storage: it runs left along the conveyor, adds
// its price to the storage when it passes the collect point, falls off the conveyor end and
// either vanishes (conveyor collection) or drops into the storage room.
class Product : public eng::Component {
public:
    static constexpr float MOVE_SPEED = 1.0f;
    // Heights of the end of the run: below the lowest conveyor, and the storage room's floor.
    static constexpr float FALL_HEIGHT = 2.2f;
    static constexpr float STORAGE_FLOOR_HEIGHT = 0.8f;
    static constexpr float STORED_LIFETIME = 3.0f;

    eng::SpritePtr icon;
    double price = 0;
    eng::Ref<Floor> floor;
    bool hasBeenStored = false;
    bool isInStorageRoom = false;
    eng::Vec3 initPos;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<Factory> factory;
    eng::Ref<eng::Rigidbody> rb;
    std::string templateName;  // the product's name

    const eng::Prefab* madeFrom = nullptr;  // the template it is a copy of

    const std::string& productName() const { return templateName; }
    void SetPrice(double value) { price = value; }
    // Takes the floor and factory; the first time, also notes the placement and state a new
    // copy has, which PrepareAgain restores.
    void SetupProduct(Floor& floor, Factory& factory);
    void Store();
    void FallInStorage();
    // Back to how a new copy of its template is, for the floor's next press.
    void PrepareAgain();

    void Update() override;

    // A product template: the object named after the product with a product, a body and a
    // picture. `decorate`, when set, adds what the window needs (called last).
    static eng::PrefabPtr MakeTemplate(const ProductArt& art);
    static inline std::function<void(eng::GameObject&, const ProductArt&)> decorate;

private:
    // Ends the run: the floor keeps the product for reuse (destroyed without a floor).
    void Retire();

    // What a new copy has, noted at its first setup.
    struct Fresh {
        bool known = false;
        eng::Vec3 position, euler, scale{1, 1, 1};
        eng::Vec3 picturePosition;
        int sortingOrder = 0;
        bool kinematic = true;
    };
    Fresh fresh_;
    double storedDue_ = 0;  // game time at which a stored product ends its run at the latest
    float collectX_ = 0;
    eng::Vec3 parentWorld_;  // the spawn point's world position
    bool detached_ = false;  // stored: no longer under the spawn point
    eng::Ref<WorkerSpeeder> speeder_;
};

}  // namespace smokestack
