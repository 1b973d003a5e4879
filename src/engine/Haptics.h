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

// There is no vibration motor here: writes a debug line naming the pattern a phone would play,
// and keeps the latest kinds asked for, in order (tests read them).
class RecordingHaptics : public Haptics {
public:
    static constexpr std::size_t kKept = 256;

    void play(HapticKind kind) override;
    const std::vector<HapticKind>& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    std::vector<HapticKind> played_;
};

}  // namespace eng
