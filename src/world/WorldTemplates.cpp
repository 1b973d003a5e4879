/*
 * Builds the world's scene objects in code. Build fetches four assets, creates the managers, finds
 * or makes the time machine's object, and gives the lots container a lot template. That template
 * is a function that makes a Lot with its buttons and a Factory child, and it carries the floor
 * and box templates on to the factory and its storage. Optional decorate hooks run at the end of
 * the floor, box and lot builders.
 */
#include "world/WorldTemplates.h"

#include "core/TimeMachine.h"
#include "engine/content/Content.h"
#include "economy/Consumable.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/AgesManager.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryTemplate.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/StorageBox.h"
#include "world/StorageCollect.h"
#include "world/StorageContainer.h"
#include "world/Worker.h"
#include "world/WorkerSpeeder.h"

namespace smokestack {

namespace {

// `at` is local to the parent. With `active` false the object is switched off before the caller
// gets it, so components added to it later wait until it is switched on.
eng::GameObject& child(eng::GameObject& parent, const char* name, eng::Vec3 at = {},
                       bool active = true) {
    eng::GameObject& o = parent.scene().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    if (!active) o.setActive(false);
    return o;
}

eng::Ref<eng::GameObject> ref(eng::GameObject& o) {
    return eng::Ref<eng::GameObject>(&o);
}

void buildFloor(eng::GameObject& o) {
    // Added to the root before the children are made, so that WorkerSpeeder::Awake on the Press
    // child can find it by searching the parents.
    auto& floor = o.addComponent<Floor>();
    floor.spawnPos =
        ref(child(o, "Spawn", {WorldTemplates::SPAWN_X, WorldTemplates::CONVEYOR_Y, 0}));
    floor.collectPos =
        ref(child(o, "Collect", {WorldTemplates::COLLECT_X, WorldTemplates::CONVEYOR_Y, 0}));
    eng::GameObject& worker = child(o, "Worker", {0.6f, 0.2f, 0});
    worker.transform().setLocalScale(0.08f);
    worker.addComponent<eng::Animator>();
    worker.addComponent<Worker>();
    floor.workerFigure = ref(worker);
    eng::GameObject& press = child(o, "Press", {0.6f, 0.5f, 0});
    floor.workerSpeeder = eng::Ref<WorkerSpeeder>(&press.addComponent<WorkerSpeeder>());
    floor.upgradeFloorButton = ref(child(o, "UpgradeButton"));
    floor.buyWorkerButton = ref(child(o, "BuyWorkerButton"));
    floor.rvWorker = ref(child(o, "RVWorker"));
    floor.silhouette = ref(child(o, "Silhouette", {}, false));
    floor.workerPriceGO = ref(child(o, "WorkerPrice", {}, false));
    floor.earnings = ref(child(o, "Earnings"));
    floor.starPanel = ref(child(o, "Stars"));
    floor.starLevel = ref(child(o, "StarLevel"));
    floor.fingerTap = ref(child(o, "FingerTap", {}, false));
    floor.fingerUpgrade = ref(child(o, "FingerUpgrade", {}, false));
    floor.fingerSpwan = ref(child(o, "FingerSpawn", {}, false));
    floor.fingerBuyWorker = ref(child(o, "FingerBuyWorker", {}, false));
    // Runs last, when the children above exist and the hook can find them.
    if (WorldTemplates::decorateFloor) WorldTemplates::decorateFloor(o);
}

void buildBox(eng::GameObject& o) {
    eng::GameObject& picture = child(o, "Sprite");
    picture.addComponent<eng::SpriteRenderer>().size = {0.4f, 0.3f};
    o.addComponent<eng::Rigidbody>().isKinematic = true;
    o.addComponent<StorageBox>();
    if (WorldTemplates::decorateBox) WorldTemplates::decorateBox(o);
}

void buildFactory(eng::GameObject& o, content::Content* content,
                  const std::shared_ptr<const FactoryTemplate>& data,
                  const eng::PrefabPtr& floorTemplate, const eng::PrefabPtr& boxTemplate) {
    auto& factory = o.addComponent<Factory>();
    // Without data the factory keeps its defaults. The data is applied first, so the assignments
    // below win over it.
    if (data) data->ApplyTo(factory);
    factory.content = content;
    factory.templateData = data;
    factory.floorTemplate = floorTemplate;
    factory.floorsContainer = ref(child(o, "Floors"));
    // The top floor and the ceiling start at the same place, one ground-floor height up.
    factory.topFloorContainer = ref(child(o, "TopFloor", {0, Factory::GROUND_FLOOR_HEIGHT, 0}));
    factory.ceilingContainer = ref(child(o, "Ceiling", {0, Factory::GROUND_FLOOR_HEIGHT, 0}));

    eng::GameObject& storage = child(o, "Storage");
    auto& room = storage.addComponent<StorageContainer>();
    room.manualCollect = ref(child(storage, "Manual"));
    // Storage starts in manual mode: Manual is active and Auto is not. As the conveyor hangs below
    // Auto, StorageCollect does not start before its box template and its two end points are set.
    eng::GameObject& automatic = child(storage, "Auto", {}, false);
    room.autoCollect = ref(automatic);
    room.finger = ref(child(storage, "Finger", {}, false));
    eng::GameObject& conveyor = child(automatic, "Conveyor", {0, 0.5f, 0});
    auto& collect = conveyor.addComponent<StorageCollect>();
    collect.boxTemplate = boxTemplate;
    collect.spawner = ref(child(conveyor, "Spawner", {-1.8f, 0, 0}));
    collect.collectPos = ref(child(conveyor, "CollectPos", {1.8f, 0, 0}));
    factory.storageContainer = ref(storage);
    factory.storageFallSpawner =
        ref(child(o, "StorageFallSpawner",
                  {WorldTemplates::STORAGE_ENTRY_X, WorldTemplates::STORAGE_ENTRY_Y, 0}));
    factory.storageFallBox =
        ref(child(o, "StorageFallBox", {WorldTemplates::STORAGE_ENTRY_X, 1.0f, 0}));

    // The locked and waiting signs are children of the limit, so showing one needs both the sign
    // and the limit switched on.
    eng::GameObject& limit = child(o, "ZoningLimit", {}, false);
    factory.zoningLimitGO = ref(limit);
    factory.zoningLockedGO = ref(child(limit, "ZoningLocked", {}, false));
    factory.zoningWaitingGO = ref(child(limit, "ZoningWaiting", {}, false));
    factory.newFloorBtnGO = ref(child(o, "NewFloorButton", {}, false));
    factory.ageTokenSpawner = ref(child(o, "AgeTokenSpawner"));
    factory.ceoBody =
        eng::Ref<eng::SpriteRenderer>(&child(o, "CEOBody").addComponent<eng::SpriteRenderer>());
    factory.ceoUI = ref(child(o, "CEOUI", {}, false));
    factory.finger = ref(child(o, "Finger", {}, false));
    factory.newRVFloor = ref(child(o, "NewRVFloor", {}, false));
}

// Creates an object whose components wait for `fill` before their creation hooks run.
template <class T>
T& singleton(eng::Scene& scene, const char* name, const std::function<void(T&)>& fill) {
    // The object is switched off before the component is added; otherwise the creation hooks could
    // run on unfilled fields. `fill` is called before this returns and is not stored, so callers
    // may capture locals by reference.
    eng::GameObject& o = scene.createObject(name);
    o.setActive(false);
    T& component = o.addComponent<T>();
    fill(component);
    o.setActive(true);
    return component;
}

}  // namespace

eng::PrefabPtr WorldTemplates::FloorTemplate() {
    return eng::makePrefab("Floor", &buildFloor);
}

eng::PrefabPtr WorldTemplates::BoxTemplate() {
    return eng::makePrefab("StorageBox", &buildBox);
}

eng::PrefabPtr WorldTemplates::LotTemplate(content::Content* content,
                                           std::shared_ptr<const FactoryTemplate> factory,
                                           std::shared_ptr<Consumable> money) {
    // Made once, outside the lambda, so that the lots made from this template share them.
    eng::PrefabPtr floorTemplate = FloorTemplate();
    eng::PrefabPtr boxTemplate = BoxTemplate();
    // Capturing by value keeps the factory data, the money and the two templates alive with the
    // prefab. `content` is a bare pointer, so it has to outlive the prefab and the factories made
    // from it.
    return eng::makePrefab("Lot", [=](eng::GameObject& o) {
        auto& lot = o.addComponent<Lot>();
        lot.money = money;
        // A new lot offers only the purchase: the build and sell buttons start hidden.
        lot.buyBtn = ref(child(o, "BuyButton", {0, 1, 0}));
        lot.buildBtn = ref(child(o, "BuildButton", {0, 1, 0}, false));
        lot.sellBtn = ref(child(o, "SellButton", {0, -0.5f, 0}, false));
        lot.finger = ref(child(o, "Finger", {}, false));
        eng::GameObject& factoryObject = child(o, "Factory");
        buildFactory(factoryObject, content, factory, floorTemplate, boxTemplate);
        lot.factory = eng::Ref<Factory>(factoryObject.getComponent<Factory>());
        if (decorateLot) decorateLot(o);
    });
}

bool WorldTemplates::Build(eng::Scene& scene, content::Content& content,
                           const WorldAssets& assets) {
    auto catalogue = content.get<FactoryCatalogue>(assets.catalogue);
    auto ages = content.get<AgesSettings>(assets.ages);
    auto lots = content.get<LotsSettings>(assets.lots);
    auto factory = content.get<FactoryTemplate>(assets.factoryTemplate);
    // Tested before anything is created, so that a missing asset leaves the scene as it was. The
    // message lists all four names, whichever is missing.
    if (!catalogue || !ages || !lots || !factory) {
        eng::log::errorf(
            "The world needs a FactoryCatalogue '{0}', AgesSettings '{1}', LotsSettings '{2}' and "
            "a FactoryTemplate '{3}'",
            assets.catalogue, assets.ages, assets.lots, assets.factoryTemplate);
        return false;
    }
    if (!eng::Camera::main()) {
        eng::GameObject& camera = scene.createObject("Main Camera");
        camera.transform().setPosition({0, 5, -10});
        camera.addComponent<eng::Camera>();
    }
    // Made before the lots container, because lookups through FactoriesManager::instance() need
    // it: without it GrindRateForOverallFloorIndex would return its input unchanged.
    singleton<FactoriesManager>(scene, "FactoriesManager",
                                [&](FactoriesManager& m) { m.Apply(*catalogue); });
    singleton<AgesManager>(scene, "AgesManager", [&](AgesManager& m) { m.Apply(*ages); });
    eng::GameObject* timeMachine = nullptr;
    // An existing TimeMachine is reused where it stands. Otherwise an empty object marks its
    // place, one lot spacing to the left of the origin.
    if (TimeMachine* marker = TimeMachine::instance()) {
        timeMachine = &marker->gameObject();
    } else {
        timeMachine = &scene.createObject("TimeMachine");
        timeMachine->transform().setPosition({-LotsContainer::SPACE_BETWEEN_LOTS, 0, 0});
    }
    eng::PrefabPtr lotTemplate = LotTemplate(&content, factory, lots->money);
    singleton<LotsContainer>(scene, "Lots", [&](LotsContainer& container) {
        container.lotsCountStat = lots->lotsCountStat;
        container.lotTemplate = lotTemplate;
    });
    // Created last, as it needs the time machine's object, which both branches above have set by
    // now. Its arrows and fingers are made while it is still switched off.
    singleton<LotSelector>(scene, "LotSelector", [&](LotSelector& selector) {
        selector.leftBtn = ref(child(selector.gameObject(), "LeftArrow"));
        selector.rightBtn = ref(child(selector.gameObject(), "RightArrow"));
        selector.fingerLeft = ref(child(selector.gameObject(), "FingerLeft", {}, false));
        selector.fingerRight = ref(child(selector.gameObject(), "FingerRight", {}, false));
        selector.timeMachine = ref(*timeMachine);
    });
    return true;
}

}  // namespace smokestack
