#include "app/scene/GameScene.h"

#include "app/scene/AdsScene.h"
#include "app/scene/AudioScene.h"
#include "app/scene/AwayGainsScene.h"
#include "app/scene/BackupRestoredScene.h"
#include "app/scene/CEOsScene.h"
#include "app/scene/MissionsScene.h"
#include "app/scene/ProgressionScreens.h"
#include "app/scene/ServicesScene.h"
#include "app/scene/ShopScreens.h"
#include "app/scene/StorageWarningScene.h"
#include "app/scene/TimeMachineScene.h"
#include "app/scene/TutorialScene.h"
#include "app/scene/WheelScreens.h"
#include "app/scene/VideosScene.h"
#include "app/scene/WorldScene.h"

#include "core/GameManager.h"
#include "core/IdleManager.h"
#include "core/TimeManager.h"
#include "engine/content/Content.h"
#include "economy/Consumable.h"
#include "economy/NumberNotationSetting.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RichTextSprites.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/CameraDragBetweenLots.h"
#include "input/CameraDragger.h"
#include "input/CameraDraggerFactoryAdapter.h"
#include "input/CameraFollowNewFloor.h"
#include "input/CameraShaker.h"
#include "input/CameraWidthAdapter.h"
#include "input/InputManager.h"
#include "persistence/DataManager.h"
#include "rewards/FlySpawnsManager.h"
#include "values/Variable.h"

namespace smokestack::scene {

namespace {

// A flying reward bit for the screen overlay: it starts small and grows as it leaves.
eng::PrefabPtr rewardBit(const std::string& name, const std::string& sprite, float size) {
    return eng::makePrefab(name, [sprite, size](eng::GameObject& o) {
        auto& rt = eng::RectTransform::ensure(o);
        rt.setSizeDelta({size, size});
        auto& image = o.addComponent<eng::Image>();
        image.sprite = eng::SpriteLibrary::shared().get(sprite);
        image.preserveAspect = true;
        o.transform().setLocalScale(0.3f);
    });
}

void buildManagers(eng::Scene& scene, const content::Content& content,
                   const GameSceneOptions& options) {
    scene.createObject("DataManager").addComponent<DataManager>();
    auto& game = scene.createObject("GameManager").addComponent<GameManager>();
    game.infiniteyMoney = options.infiniteMoney;
    scene.createObject("TimeManager").addComponent<TimeManager>();
    // The pointer's gesture state, read by the camera and every tap control.
    scene.createObject("InputManager").addComponent<InputManager>();

    auto& resources = scene.createObject("ResourcesManager").addComponent<ResourcesManager>();
    resources.money = content.get<Consumable>("Money");
    resources.diamonds = content.get<Consumable>("Diamonds");
    resources.iconCodes[ResourcesManager::Type::Money] = "<sprite=6>";
    resources.iconCodes[ResourcesManager::Type::Diamonds] = "<sprite=7>";
    // The pictures those codes show in rich text (the money of a conveyor box, for one).
    eng::RichTextSprites::setDefault(6, eng::SpriteLibrary::shared().get("art/ui/coin.svg"));
    eng::RichTextSprites::setDefault(7, eng::SpriteLibrary::shared().get("art/ui/diamond.svg"));
    resources.bitTemplates[ResourcesManager::Type::Money] =
        rewardBit("CoinBit", "art/world/coin_bit.svg", 90);
    resources.bitTemplates[ResourcesManager::Type::Diamonds] =
        rewardBit("GemBit", "art/world/gem_bit.svg", 90);
    // The one special gem of the gem burst that follows a floor purchase.
    scene.createObject("FlySpawnsManager").addComponent<FlySpawnsManager>().uniqueGemTemplate =
        rewardBit("UniqueGem", "art/ui/diamond.svg", 170);

    auto& idle = scene.createObject("IdleManager").addComponent<IdleManager>();
    idle.idleGainsCap = content.get<IValue>("AwayTime");
    idle.idleGainsMultiplier = content.get<IValue>("OfflineMult");
    // Only the global profit factor takes timed boosts, so it is the one variable counted down.
    if (auto profit = content.get<Variable>("GlobalMultiplier"))
        idle.updateables.emplace_back(profit);
}

void buildCamera(eng::Scene& scene) {
    // The rig only shakes; the camera under it is scrolled and slid between lots.
    auto& rig = scene.createObject("CameraRig");
    auto& shaker = rig.addComponent<CameraShaker>();
    shaker.amplitude = 0.15f;
    shaker.speed = 30;
    shaker.duration = 1;

    auto& cameraObject = scene.createObject("Main Camera", &rig);
    cameraObject.transform().setLocalPosition({0, 6.5f, -14});
    auto& camera = cameraObject.addComponent<eng::Camera>();
    camera.fieldOfView = 50;  // on a 16:9 portrait screen: a lot and a bit of each neighbour
    camera.backgroundColor = eng::Color::fromBytes(0x8E, 0xD1, 0xF5);
    camera.makeMain();
    cameraObject.addComponent<CameraWidthAdapter>();

    // The view's bottom edge stays below the ground, room for the collect button; its top edge
    // reaches a little above the current factory's roof, room for the buy-floor control.
    auto& dragger = cameraObject.addComponent<CameraDragger>();
    dragger.minPosY = -1.2f;  // the bottom of the ground strip
    dragger.startPosition = CameraDragger::StartPosition::Bottom;
    dragger.momentumDrag = 4;
    auto& limits = cameraObject.addComponent<CameraDraggerFactoryAdapter>();
    limits.offset = 3;
    limits.noFactoryOffset = 5;
    // A floor bought pulls the view up with the factory's top, where the next buy control is.
    cameraObject.addComponent<CameraFollowNewFloor>();

    auto& lots = cameraObject.addComponent<CameraDragBetweenLots>();
    lots.inertiaFactor = 0.25f;  // a quick flick carries on to the next lot
}

}  // namespace

void buildGameScene(eng::Scene& scene, const content::Content& content,
                    const GameSceneOptions& options) {
    // The player's notation before anything formats a number (a reload brings an imported one).
    NumberNotationSetting::apply();
    buildManagers(scene, content, options);
    buildServices(scene);
    buildAudio(scene);
    buildAdvertising(scene, content);
    buildCamera(scene);
    buildVideoRecords(scene);
    buildWorld(scene, content);
    buildTimeMachine(scene, content);
    buildHud(scene, content);
    buildProgressionScreens(scene, content);
    buildMissions(scene, content);
    buildCEOs(scene, content);
    buildShopScreens(scene, content);
    buildWheelScreens(scene, content);
    buildVideos(scene, content);
    buildAwayGains(scene, content);
    buildStorageWarning(scene);
    buildBackupRestored(scene);
    buildStoreReviewDialog(scene);
    buildNoInternetPopup(scene);
    buildTutorial(scene, content, options.tutorialDone);
}

}  // namespace smokestack::scene
