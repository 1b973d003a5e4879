#include "app/scene/GameScene.h"

#include "core/GameManager.h"
#include "core/IdleManager.h"
#include "core/TimeManager.h"
#include "core/content/Content.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "persistence/DataManager.h"
#include "values/Variable.h"

namespace smokestack::scene {

namespace {

void buildManagers(eng::Scene& scene, const content::Content& content,
                   const GameSceneOptions& options) {
    scene.createObject("DataManager").addComponent<DataManager>();
    auto& game = scene.createObject("GameManager").addComponent<GameManager>();
    game.infiniteyMoney = options.infiniteMoney;
    scene.createObject("TimeManager").addComponent<TimeManager>();

    auto& resources = scene.createObject("ResourcesManager").addComponent<ResourcesManager>();
    resources.money = content.get<Consumable>("Money");
    resources.diamonds = content.get<Consumable>("Diamonds");
    resources.iconCodes[ResourcesManager::Type::Money] = "<sprite=6>";
    resources.iconCodes[ResourcesManager::Type::Diamonds] = "<sprite=7>";

    auto& idle = scene.createObject("IdleManager").addComponent<IdleManager>();
    idle.idleGainsCap = content.get<IValue>("AwayTime");
    idle.idleGainsMultiplier = content.get<IValue>("OfflineMult");
    // Only the global profit factor takes timed boosts, so it is the one variable counted down.
    if (auto profit = content.get<Variable>("GlobalMultiplier"))
        idle.updateables.emplace_back(profit);
}

void buildCamera(eng::Scene& scene) {
    auto& rig = scene.createObject("CameraRig");
    auto& cameraObject = scene.createObject("Main Camera", &rig);
    cameraObject.transform().setLocalPosition({0, 6.5f, -14});
    auto& camera = cameraObject.addComponent<eng::Camera>();
    camera.fieldOfView = 50;
    camera.backgroundColor = eng::Color::fromBytes(0x8E, 0xD1, 0xF5);
    camera.makeMain();
}

}  // namespace

void buildGameScene(eng::Scene& scene, const content::Content& content,
                    const GameSceneOptions& options) {
    buildManagers(scene, content, options);
    buildCamera(scene);
    buildHud(scene, content);
}

}  // namespace smokestack::scene
