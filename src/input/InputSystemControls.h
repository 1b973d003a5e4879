#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"

namespace eng {
class Engine;
class Input;
}  // namespace eng

namespace smokestack {

class InputAction;
class InputActionAsset;

enum class InputActionType { Value, Button };

// Where an action is in its gesture. Button actions that fire on the press go Started and
// Performed when the pointer goes down and Canceled when it comes up; those that fire on the
// release go Started on the press and Performed on the release. Value actions perform on every
// change of their value.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// When a button action performs.
enum class PressPoint { Press, Release };

// What an action callback is told.
struct CallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    double time = 0;       // real seconds since start-up
    eng::Vec2 position{};  // the pointer, screen pixels, y up
    bool pressed = false;  // the pointer is held

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    eng::Vec2 ReadVec2() const { return position; }
    bool ReadButton() const { return pressed; }
};

struct InputBinding {
    std::string path;  // the control it reads, e.g. "mouse/leftButton"
};

// One action of an action map: a pointer position or the pointer's button.
class InputAction {
public:
    std::string name;
    InputActionType type = InputActionType::Button;
    std::string expectedControlType;
    PressPoint pressPoint = PressPoint::Press;
    std::vector<InputBinding> bindings;

    eng::Event<const CallbackContext&> started;
    eng::Event<const CallbackContext&> performed;
    eng::Event<const CallbackContext&> canceled;

    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return phase_; }
    eng::Vec2 ReadVec2() const { return position_; }
    bool IsPressed() const { return pressed_; }

private:
    friend class InputActionMap;

    void setEnabled(bool enabled);
    void feedPosition(eng::Vec2 position, double time);
    void feedPress(bool down, eng::Vec2 position, double time);
    void fire(InputActionPhase phase, double time);

    InputActionPhase phase_ = InputActionPhase::Disabled;
    eng::Vec2 position_{};
    bool pressed_ = false;
    bool hasPosition_ = false;
};

// A named group of actions, enabled and disabled together.
class InputActionMap {
public:
    std::string name;
    std::vector<std::unique_ptr<InputAction>> actions;

    bool enabled() const { return enabled_; }
    void Enable();
    void Disable();
    // The action with that name, or null.
    InputAction* FindAction(std::string_view actionName) const;
    // The action with that name; a missing one is a broken action set: logs and throws
    // std::out_of_range.
    InputAction& action(std::string_view actionName) const;

    // One frame of the pointer (a press and a release in the same frame are both delivered).
    void feed(const eng::Input& input, double time);

private:
    friend class InputActionAsset;
    InputActionAsset* asset_ = nullptr;
    bool enabled_ = false;
};

// A set of action maps read from a JSON description. While any map is enabled it listens to the
// pointer once a frame, in the engine's pointer-dispatch phase (before every Update), so its
// callbacks come before the components that read the flags they set.
class InputActionAsset : public std::enable_shared_from_this<InputActionAsset> {
public:
    // {"name", "maps": [{"name", "actions": [{"name", "type": "Value"|"Button",
    // "expectedControlType", "interaction": "press"|"release"}], "bindings": [{"action",
    // "path"}]}], "controlSchemes": []}. A description that cannot be read logs an error and
    // gives an asset without maps.
    static std::shared_ptr<InputActionAsset> FromJson(std::string_view json);

    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<std::string> controlSchemes;
    // Kept for callers: the one pointer already merges the touch and the mouse, so neither
    // narrows what the actions read.
    std::optional<std::string> bindingMask;
    std::optional<std::vector<std::string>> devices;

    InputActionMap* FindActionMap(std::string_view mapName) const;
    // A missing map logs and throws std::out_of_range.
    InputActionMap& actionMap(std::string_view mapName) const;
    void Enable();
    void Disable();
    bool anyEnabled() const;

private:
    friend class InputActionMap;
    // Joins the current engine's listeners (once); a disabled asset is skipped by the feed.
    void listen();

    const eng::Engine* listeningTo_ = nullptr;
};

// Receives the three touch actions through SetCallbacks.
class ITouchActions {
public:
    virtual ~ITouchActions() = default;
    virtual void OnPosition(const CallbackContext& context) = 0;
    virtual void OnIsDown(const CallbackContext& context) = 0;
    virtual void OnIsUp(const CallbackContext& context) = 0;
};

// The game's action set: one map, "Touch", with the pointer position and the pointer's press.
// Each owner makes its own copy (the input manager, the tap circle spawner).
class InputSystemControls {
public:
    static const char* const kDescription;

    InputSystemControls();
    ~InputSystemControls();
    InputSystemControls(const InputSystemControls&) = delete;
    InputSystemControls& operator=(const InputSystemControls&) = delete;

    // The "Touch" map. Every call on a disposed set throws std::logic_error.
    class TouchActions {
    public:
        InputAction& Position() const;
        InputAction& IsDown() const;
        InputAction& IsUp() const;
        InputActionMap& Get() const;
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        // Removes the previous receiver's handlers from the started, performed and canceled
        // events of the three actions, then adds this one's (none when null).
        void SetCallbacks(ITouchActions* instance);

    private:
        friend class InputSystemControls;
        explicit TouchActions(InputSystemControls& owner) : owner_(owner) {}
        struct Subscription {
            InputAction* action;
            eng::EventId started, performed, canceled;
        };
        InputSystemControls& owner_;
        ITouchActions* callbacks_ = nullptr;
        std::vector<Subscription> subscriptions_;
    };

    InputActionAsset* asset() const { return asset_.get(); }
    TouchActions Touch{*this};

    std::optional<std::string> bindingMask() const;
    void setBindingMask(std::optional<std::string> mask);
    std::optional<std::vector<std::string>> devices() const;
    void setDevices(std::optional<std::vector<std::string>> devices);
    const std::vector<std::string>& controlSchemes() const;
    bool Contains(const InputAction& action) const;
    // Every action of every map.
    std::vector<InputAction*> actions() const;
    void Enable();
    void Disable();
    // Destroys the action set.
    void Dispose();

private:
    InputActionAsset& live() const;
    // Shared with the engine's feed while it runs, so a callback may dispose the set safely.
    std::shared_ptr<InputActionAsset> asset_;
};

}  // namespace smokestack
