/*
 * Builds product templates and runs each copy from the press to the end of its run. SetupProduct
 * has to come before the first Update, because Update destroys a product that has no factory.
 * Update then compares the world position with the collect point and two fixed heights, and calls
 * Store, FallInStorage or Retire as each is passed. Retire hands the object to its floor, and
 * PrepareAgain resets the run's state, while the links and cached world positions come from
 * SetupProduct.
 */
#include "world/Product.h"

#include "core/GameManager.h"
#include "economy/NumberFormatter.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/WorkerSpeeder.h"
#include "world/WorldCalls.h"

namespace smokestack {

eng::PrefabPtr Product::MakeTemplate(const ProductArt& art) {
    // The art is captured by value, so the builder does not depend on the caller's reference
    // staying alive.
    return eng::makePrefab(art.name, [art](eng::GameObject& o) {
        eng::GameObject& picture = eng::scene().createObject("Sprite", &o);
        auto& renderer = picture.addComponent<eng::SpriteRenderer>();
        renderer.size = {0.5f, 0.5f};
        // With an empty path this stays null, for the renderer and the icon alike.
        eng::SpritePtr sprite;
        if (!art.sprite.empty()) sprite = eng::SpriteLibrary::shared().get(art.sprite);
        renderer.sprite = sprite;
        auto& body = o.addComponent<eng::Rigidbody>();
        // Kinematic, so that physics leaves the body alone while Update moves it along the
        // conveyor; Store releases it.
        body.isKinematic = true;
        auto& product = o.addComponent<Product>();
        product.icon = sprite;
        product.templateName = art.name;
        if (decorate) decorate(o, art);
    });
}

void Product::SetupProduct(Floor& f, Factory& fac) {
    spriteRenderer = eng::Ref<eng::SpriteRenderer>(
        gameObject().getComponentInChildren<eng::SpriteRenderer>(true));
    rb = eng::Ref<eng::Rigidbody>(gameObject().getComponent<eng::Rigidbody>());
    floor = eng::Ref<Floor>(&f);
    factory = eng::Ref<Factory>(&fac);
    speeder_ = f.workerSpeeder;
    // Noted once, so a later setup cannot take the state left by a run as the new baseline. The
    // last three values stand when there is no renderer or body to read.
    if (!fresh_.known) {
        const eng::Transform& t = transform();
        fresh_ = {true, t.localPosition(), t.localEulerAngles(), t.localScale(), {}, 0, true};
        if (eng::SpriteRenderer* r = spriteRenderer.get()) {
            fresh_.picturePosition = r->transform().localPosition();
            fresh_.sortingOrder = r->sortingOrder;
        }
        if (eng::Rigidbody* body = rb.get()) fresh_.kinematic = body->isKinematic;
    }
    eng::GameObject* parent = gameObject().parent();
    // Cached for Update, so a spawn point that moves after setup is not followed. Without a parent
    // the offset is zero and the local position already is the world position.
    parentWorld_ = parent ? parent->transform().position() : eng::Vec3{};
    initPos = parentWorld_ + transform().localPosition();
    // Without a collect point the start itself is the limit, so the first step to the left stores
    // the product.
    collectX_ = f.collectPos ? f.collectPos->transform().position().x : initPos.x;
}

void Product::Update() {
    Factory* fac = factory.get();
    if (!fac) {
        eng::scene().destroy(gameObject());
        return;
    }
    eng::Transform& t = transform();
    // On the conveyor the spawn point (not rotated or scaled) carries the product; once stored
    // it is a root object, its local position its world position.
    eng::Vec3 local = t.localPosition();
    // A stored product keeps this leftward push until it enters the storage room, so it is still
    // moving left while it falls off the end. At multiplier 2, a frame of 0.02 s moves it 0.04
    // units.
    if (!isInStorageRoom) {
        const WorkerSpeeder* speeder = speeder_.get();
        const float m = speeder ? speeder->currentSpeedMultiplier : 1.0f;
        local.x -= eng::time().deltaTime() * MOVE_SPEED * m;
        t.setLocalPosition(local);
    }
    eng::Vec3 p = detached_ ? local : parentWorld_ + local;
    // Lowered every frame, so a product that has run longer is drawn behind a newer one with the
    // same starting order.
    if (eng::SpriteRenderer* renderer = spriteRenderer.get()) --renderer->sortingOrder;
    if (!hasBeenStored && p.x < collectX_) Store();
    const bool autoCollect = GameManager::storageAutoCollect();
    if (!isInStorageRoom && p.y < FALL_HEIGHT) {
        if (autoCollect) {
            Retire();
            return;
        }
        FallInStorage();
        // Read again because FallInStorage may have moved the product; the floor check below must
        // not use the height it had before.
        p = t.position();
    }
    // Only products in the storage room get this low; those that entered it before the conveyor
    // was switched on still land there.
    if (isInStorageRoom && p.y < STORAGE_FLOOR_HEIGHT) {
        fac->PopStorageFallBox();
        Retire();
        return;
    }
    // A stored product ends its run after a while wherever it is (after this frame's move, as
    // a delayed end would).
    if (hasBeenStored && eng::time().timeAsDouble() >= storedDue_) Retire();
}

void Product::Retire() {
    if (Floor* f = floor.get())
        f->KeepProduct(*this);
    else
        eng::scene().destroy(gameObject());
}

// Floor, factory and the cached positions are left as they are. The price returns to zero, so it
// has to be set again before Store reads it. Before any setup there is no noted placement, and
// only the run's flags and numbers are reset.
void Product::PrepareAgain() {
    hasBeenStored = false;
    isInStorageRoom = false;
    detached_ = false;
    storedDue_ = 0;
    price = 0;
    if (!fresh_.known) return;
    eng::Transform& t = transform();
    t.setLocalPosition(fresh_.position);
    t.setLocalEulerAngles(fresh_.euler);
    t.setLocalScale(fresh_.scale);
    if (eng::SpriteRenderer* r = spriteRenderer.get()) {
        r->transform().setLocalPosition(fresh_.picturePosition);
        r->sortingOrder = fresh_.sortingOrder;
    }
    if (eng::Rigidbody* body = rb.get()) {
        body->isKinematic = fresh_.kinematic;
        // Speed gained in the last fall would otherwise carry over into the next one.
        body->velocity = {};
        body->angularVelocity = {};
    }
}

void Product::Store() {
    Factory* fac = factory.get();
    if (!fac) return;
    FloatingTextRequest text;
    text.textTemplate = fac->storeTextFX;
    text.text = NumberFormatter::Format(price, NumberFormat::Amount);
    text.text.insert(text.text.begin(), '+');
    eng::Random& random = eng::random();
    const float dx = random.range(-0.1f, 0.1f);
    const float dy = random.range(-0.1f, 0.1f);
    text.position = transform().position() + eng::Vec3{0.4f, 0.45f, 0} + eng::Vec3{dx, dy, 0};
    text.parent = floor ? &floor->gameObject() : nullptr;
    world_calls::showFloatingText(text);

    // The price reaches the storage only while the filling value is above zero or auto-collect is
    // on; the floating text shows in either case. With 100 stored and a price of 25, the storage
    // then reads 125.
    const bool filling = fac->storageFilling && fac->storageFilling->Value() > 0;
    if ((filling || GameManager::storageAutoCollect()) && fac->storageValue)
        fac->storageValue->SetValue(fac->storageValue->Value() + price);

    // The fall needs no lot hierarchy: as a root object the body's physics steps stay cheap.
    gameObject().setParent(nullptr, true);
    // Has to change together with the parent: the local position is now the world position, and
    // Update would otherwise add the spawn point's offset a second time.
    detached_ = true;
    if (eng::Rigidbody* body = rb.get()) body->isKinematic = false;
    // A product stored at game time 10 ends its run at 13 unless it lands or is collected earlier.
    storedDue_ = eng::time().timeAsDouble() + STORED_LIFETIME;
    hasBeenStored = true;
}

void Product::FallInStorage() {
    Factory* fac = factory.get();
    eng::Transform& t = transform();
    if (fac && fac->storageFallSpawner)
        t.setPosition(fac->storageFallSpawner->transform().position());
    t.setEulerAngles({0, 0, 0});
    // Halves the current scale, so a second call would halve it again; PrepareAgain puts the full
    // size back.
    t.setLocalScale(t.localScale() * 0.5f);
    // The drop into the room starts from rest, without the speed of the fall from the conveyor.
    if (eng::Rigidbody* body = rb.get()) {
        body->velocity = {};
        body->angularVelocity = {};
    }
    isInStorageRoom = true;
}

}  // namespace smokestack
