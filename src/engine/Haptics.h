#pragma once

#include <vector>

namespace eng {

// Vibration patterns of the phone's haptics service. None plays nothing.
enum class HapticKind {
    None,
    Selection,
    Success,
    Warning,
    Failure,
    Light,
    Medium,
    Heavy,
    Rigid,
    Soft
};

const char* hapticKindName(HapticKind kind);

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void play(HapticKind kind) = 0;
};

// Vibrates nothing; keeps the kinds asked for, in order (tests read them).
class RecordingHaptics : public Haptics {
public:
    void play(HapticKind kind) override;
    const std::vector<HapticKind>& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    std::vector<HapticKind> played_;
};

}  // namespace eng
