/*
 * Provides a small action-based input layer in which an asset owns maps, a map owns actions, and
 * actions raise started, performed and canceled events. The set is built from the embedded JSON,
 * and enabling a map registers its asset with the current engine's pointer dispatch. On a
 * dispatch, the pointer state passes through the enabled maps to their actions, whose type and
 * press point decide which events fire. Callbacks run in the middle of that feed and may disable
 * or dispose the set, so the enabled state is checked again after events. Bindings, mask and
 * devices are stored but do not steer the feed.
 */
#include "input/InputSystemControls.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace smokestack {

// ---- InputAction ----

void InputAction::setEnabled(bool enabled) {
    // Without this, enabling an action twice would reset its phase in the middle of a press.
    if (enabled == this->enabled()) return;
    phase_ = enabled ? InputActionPhase::Waiting : InputActionPhase::Disabled;
    // A held press is forgotten without a canceled event. If the action is enabled again before
    // the finger lifts, that release changes nothing in feedPress and raises no event.
    if (!enabled) pressed_ = false;
}

void InputAction::fire(InputActionPhase phase, double time) {
    // Set before the event is raised, so a handler that disables the action has the last word on
    // the phase; callers therefore test enabled() afterwards.
    phase_ = phase;
    CallbackContext context{this, phase, time, position_, pressed_};
    switch (phase) {
        case InputActionPhase::Started:
            started.raise(context);
            break;
        case InputActionPhase::Performed:
            performed.raise(context);
            break;
        case InputActionPhase::Canceled:
            canceled.raise(context);
            break;
        default:
            break;
    }
}

void InputAction::feedPosition(eng::Vec2 position, double time) {
    // The first position counts as a change even if it equals the initial value, so listeners get
    // a starting point.
    bool changed = !hasPosition_ || position != position_;
    position_ = position;
    hasPosition_ = true;
    if (type != InputActionType::Value || !changed) return;
    // The first change raises started and then performed. The phase then stays at Performed, so
    // later changes raise performed alone until the action is disabled and enabled again.
    if (phase_ == InputActionPhase::Waiting) fire(InputActionPhase::Started, time);
    if (enabled()) fire(InputActionPhase::Performed, time);
}

void InputAction::feedPress(bool down, eng::Vec2 position, double time) {
    position_ = position;
    // Repeated reports of the same state are dropped, so each press or release raises its events
    // once.
    if (type != InputActionType::Button || down == pressed_) return;
    pressed_ = down;
    // With PressPoint::Press, going down raises started and performed, and going up raises
    // canceled. With PressPoint::Release, going down raises only started, and going up raises
    // performed with no canceled.
    if (pressPoint == PressPoint::Press) {
        if (down) {
            fire(InputActionPhase::Started, time);
            if (enabled()) fire(InputActionPhase::Performed, time);
        } else {
            fire(InputActionPhase::Canceled, time);
            // Setting Waiting unconditionally would turn the action back on after its own handler
            // had disabled it.
            if (enabled()) phase_ = InputActionPhase::Waiting;
        }
    } else {
        if (down) {
            fire(InputActionPhase::Started, time);
        } else {
            fire(InputActionPhase::Performed, time);
            if (enabled()) phase_ = InputActionPhase::Waiting;
        }
    }
}

// ---- InputActionMap ----

void InputActionMap::Enable() {
    if (enabled_) return;
    enabled_ = true;
    for (auto& a : actions)
        a->setEnabled(true);
    // Called on each real enabling; listen() itself makes sure the asset is registered only once
    // per engine.
    if (asset_) asset_->listen();
}

void InputActionMap::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    for (auto& a : actions)
        a->setEnabled(false);
}

InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    for (auto& a : actions)
        if (a->name == actionName) return a.get();
    return nullptr;
}

// The throwing counterpart of FindAction, for names that have to exist; the message is logged
// before the throw.
InputAction& InputActionMap::action(std::string_view actionName) const {
    if (InputAction* a = FindAction(actionName)) return *a;
    std::string message = eng::format("Cannot find action '{0}' in map '{1}'", actionName, name);
    eng::log::error(message);
    throw std::out_of_range(message);
}

void InputActionMap::feed(const eng::Input& input, double time) {
    if (!enabled_) return;
    eng::Vec2 pos = input.position();
    bool pressed = input.pressedThisFrame(), released = input.releasedThisFrame();
    // Both in one frame: a pointer still held was released first and pressed again.
    bool releaseFirst = pressed && released && input.held();
    // Tests enabled_ before each action, so once a callback disables the map the remaining actions
    // get nothing more from this frame.
    auto each = [&](auto&& step) {
        for (std::size_t i = 0; i < actions.size() && enabled_; ++i)
            step(*actions[i]);
    };
    // Positions go first, so a press handler that reads the position action already sees this
    // frame's place.
    each([&](InputAction& a) { a.feedPosition(pos, time); });
    if (releaseFirst) each([&](InputAction& a) { a.feedPress(false, pos, time); });
    if (pressed) each([&](InputAction& a) { a.feedPress(true, pos, time); });
    // A tap that starts and ends within one frame is pressed, released and no longer held, so the
    // press above runs first and this release follows it.
    if (released && !releaseFirst) each([&](InputAction& a) { a.feedPress(false, pos, time); });
}

// ---- InputActionAsset ----

namespace {

// The action sets listening to one engine, fed by one pointer-dispatch handler of that engine.
// The handler owns the list, so an entry expires with its engine.
struct Listeners {
    std::vector<std::weak_ptr<InputActionAsset>> assets;
};

std::vector<std::pair<const eng::Engine*, std::weak_ptr<Listeners>>>& listenerRegistry() {
    static std::vector<std::pair<const eng::Engine*, std::weak_ptr<Listeners>>> entries;
    return entries;
}

Listeners& listenersOf(eng::Engine& engine) {
    auto& r = listenerRegistry();
    // Expired entries go first: a new engine may sit at the address of a destroyed one, and a
    // stale match would dereference an empty lock() below.
    std::erase_if(r, [](const auto& e) { return e.second.expired(); });
    for (auto& [e, weak] : r)
        if (e == &engine) return *weak.lock();
    auto list = std::make_shared<Listeners>();
    // The lambda's shared pointer is the list's lasting owner; the registry holds only a weak one.
    engine.onPointerDispatch.add([list, &engine] {
        const eng::Input& input = engine.input();
        double now = engine.time().realtimeSinceStartup();
        std::erase_if(list->assets, [](const auto& w) { return w.expired(); });
        // Iterates over a copy, because a callback may enable another set, which appends to the
        // list and could invalidate its iterators.
        auto snapshot = list->assets;
        for (auto& weak : snapshot) {
            // Held for the whole feed: a callback may dispose the set it came from.
            std::shared_ptr<InputActionAsset> asset = weak.lock();
            if (!asset) continue;
            for (std::size_t i = 0; i < asset->maps.size(); ++i)
                asset->maps[i]->feed(input, now);
        }
    });
    r.emplace_back(&engine, list);
    return *list;
}

}  // namespace

std::shared_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
    auto asset = std::make_shared<InputActionAsset>();
    try {
        auto doc = nlohmann::json::parse(json);
        asset->name = doc.value("name", "");
        for (const auto& m : doc.value("maps", nlohmann::json::array())) {
            auto map = std::make_unique<InputActionMap>();
            map->name = m.value("name", "");
            // A plain back pointer is enough, as the asset owns the map.
            map->asset_ = asset.get();
            for (const auto& a : m.value("actions", nlohmann::json::array())) {
                auto action = std::make_unique<InputAction>();
                action->name = a.value("name", "");
                // Any type other than "Value" becomes a button, and below any interaction other
                // than "release" becomes a press.
                action->type = a.value("type", "Button") == "Value" ? InputActionType::Value
                                                                    : InputActionType::Button;
                action->expectedControlType = a.value("expectedControlType", "");
                action->pressPoint = a.value("interaction", "press") == "release"
                                         ? PressPoint::Release
                                         : PressPoint::Press;
                map->actions.push_back(std::move(action));
            }
            // Runs after the actions are read, since each binding is attached by action name; one
            // that names no action of this map is dropped.
            for (const auto& b : m.value("bindings", nlohmann::json::array()))
                if (InputAction* target = map->FindAction(b.value("action", "")))
                    target->bindings.push_back({b.value("path", "")});
            asset->maps.push_back(std::move(map));
        }
        for (const auto& s : doc.value("controlSchemes", nlohmann::json::array()))
            asset->controlSchemes.push_back(s.value("name", ""));
    } catch (const nlohmann::json::exception& e) {
        eng::log::errorf("Cannot read the input action set: {0}", e.what());
        // Starts over with an empty set so that no half-read maps remain. Looking up a map in it
        // by actionMap() then throws.
        asset = std::make_shared<InputActionAsset>();
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) const {
    for (auto& m : maps)
        if (m->name == mapName) return m.get();
    return nullptr;
}

InputActionMap& InputActionAsset::actionMap(std::string_view mapName) const {
    if (InputActionMap* m = FindActionMap(mapName)) return *m;
    std::string message = eng::format("Cannot find action map '{0}' in '{1}'", mapName, name);
    eng::log::error(message);
    throw std::out_of_range(message);
}

void InputActionAsset::Enable() {
    for (auto& m : maps)
        m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps)
        m->Disable();
}

bool InputActionAsset::anyEnabled() const {
    for (auto& m : maps)
        if (m->enabled()) return true;
    return false;
}

void InputActionAsset::listen() {
    // Nothing is recorded without an engine, so the next map that goes from disabled to enabled
    // tries again.
    if (!eng::Engine::hasCurrent()) return;
    eng::Engine& engine = eng::Engine::current();
    // A second registration would feed the asset twice per dispatch. Disabling does not unregister
    // it; its maps simply ignore the feed.
    if (listeningTo_ == &engine) return;
    listeningTo_ = &engine;
    // Needs the asset to be owned by a shared_ptr, as FromJson creates it; the weak reference lets
    // a disposed set drop out of the list.
    listenersOf(engine).assets.push_back(weak_from_this());
}

// ---- InputSystemControls ----

const char* const InputSystemControls::kDescription = R"({
    "name": "InputSystemControls",
    "maps": [
        {
            "name": "Touch",
            "actions": [
                {"name": "Position", "type": "Value", "expectedControlType": "Vector2"},
                {"name": "IsDown", "type": "Button", "expectedControlType": "Button",
                 "interaction": "press"},
                {"name": "IsUp", "type": "Button", "expectedControlType": "Button",
                 "interaction": "release"}
            ],
            "bindings": [
                {"action": "Position", "path": "touchscreen/primaryTouch/position"},
                {"action": "Position", "path": "mouse/position"},
                {"action": "IsDown", "path": "touchscreen/primaryTouch/press"},
                {"action": "IsDown", "path": "mouse/leftButton"},
                {"action": "IsUp", "path": "touchscreen/primaryTouch/press"},
                {"action": "IsUp", "path": "mouse/leftButton"}
            ]
        }
    ],
    "controlSchemes": []
})";

InputSystemControls::InputSystemControls() : asset_(InputActionAsset::FromJson(kDescription)) {}

InputSystemControls::~InputSystemControls() {
    Dispose();
}

// The gate for the accessors below: after Dispose they throw instead of touching a null asset, so
// callers that may run later check asset() first.
InputActionAsset& InputSystemControls::live() const {
    if (!asset_) throw std::logic_error("the input action set was disposed");
    return *asset_;
}

InputActionMap& InputSystemControls::TouchActions::Get() const {
    return owner_.live().actionMap("Touch");
}
InputAction& InputSystemControls::TouchActions::Position() const {
    return Get().action("Position");
}
InputAction& InputSystemControls::TouchActions::IsDown() const {
    return Get().action("IsDown");
}
InputAction& InputSystemControls::TouchActions::IsUp() const {
    return Get().action("IsUp");
}

// Replaces the previous receiver, and null just removes it. The receiver is held by plain pointer,
// so it must stay alive until it is replaced or the set is disposed.
void InputSystemControls::TouchActions::SetCallbacks(ITouchActions* instance) {
    for (auto& s : subscriptions_) {
        s.action->started.remove(s.started);
        s.action->performed.remove(s.performed);
        s.action->canceled.remove(s.canceled);
    }
    subscriptions_.clear();
    callbacks_ = instance;
    if (!instance) return;
    auto subscribe = [&](InputAction& action,
                         void (ITouchActions::*handler)(const CallbackContext&)) {
        auto call = [instance, handler](const CallbackContext& c) { (instance->*handler)(c); };
        // All three events of an action go to the same handler, which tells them apart by the
        // context's phase: one press and release of IsDown calls OnIsDown three times.
        subscriptions_.push_back({&action, action.started.add(call), action.performed.add(call),
                                  action.canceled.add(call)});
    };
    subscribe(Position(), &ITouchActions::OnPosition);
    subscribe(IsDown(), &ITouchActions::OnIsDown);
    subscribe(IsUp(), &ITouchActions::OnIsUp);
}

std::optional<std::string> InputSystemControls::bindingMask() const {
    return live().bindingMask;
}
void InputSystemControls::setBindingMask(std::optional<std::string> mask) {
    live().bindingMask = std::move(mask);
}
std::optional<std::vector<std::string>> InputSystemControls::devices() const {
    return live().devices;
}
void InputSystemControls::setDevices(std::optional<std::vector<std::string>> devices) {
    live().devices = std::move(devices);
}
const std::vector<std::string>& InputSystemControls::controlSchemes() const {
    return live().controlSchemes;
}

// Compares addresses, so an action of the same name from another set is not contained.
bool InputSystemControls::Contains(const InputAction& action) const {
    for (InputAction* a : actions())
        if (a == &action) return true;
    return false;
}

// Lists the actions map by map in their stored order. The pointers are borrowed from the set and
// must not be kept past its disposal.
std::vector<InputAction*> InputSystemControls::actions() const {
    std::vector<InputAction*> out;
    for (auto& m : live().maps)
        for (auto& a : m->actions)
            out.push_back(a.get());
    return out;
}

void InputSystemControls::Enable() {
    live().Enable();
}

void InputSystemControls::Disable() {
    live().Disable();
}

void InputSystemControls::Dispose() {
    // Makes a repeated call harmless, which the destructor relies on after an explicit Dispose.
    if (!asset_) return;
    Touch.subscriptions_.clear();  // the actions go with the set
    Touch.callbacks_ = nullptr;
    // A dispatch may be feeding this asset right now and keep it alive past the reset; disabling
    // the maps is what stops the rest of that feed.
    asset_->Disable();
    asset_.reset();
}

}  // namespace smokestack
