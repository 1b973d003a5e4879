#pragma once

#include <map>
#include <string>

#include "engine/Component.h"

namespace eng {

// A small animation player: named states, each a clip of some length that loops (or plays
// once), a playing speed, and named parameters that drawing code or transitions may read. The
// game reads the normalised time of the current state (whole loops plus the phase in the loop).
class Animator : public Component {
public:
    struct State {
        float length = 1;  // seconds per loop at speed 1
        bool loop = true;
    };

    float speed = 1;
    bool useUnscaledTime = false;

    void addState(const std::string& name, State state) { states_[name] = state; }
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }
    // Starts a state from its beginning (an unknown state plays as a one-second loop).
    void Play(const std::string& name);
    const std::string& currentState() const { return current_; }
    // Loops played so far plus the phase of the current loop (a one-shot state stops at 1).
    float normalizedTime() const { return normalizedTime_; }

    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    void Update() override;

private:
    std::map<std::string, State> states_;
    std::string current_;
    State currentState_{};
    float normalizedTime_ = 0;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
};

}  // namespace eng
