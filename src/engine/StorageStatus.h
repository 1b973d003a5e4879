#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace eng {

// Whether what the game stores this run reaches the disk. Whatever finds that it does not (a
// store that cannot be opened, a save file that may not be written over, a failing write)
// reports it here; the first report is logged as one clear line and the game shows it to the
// player. Main thread only.
class StorageStatus {
public:
    static constexpr std::string_view kNotKept = "Progress will not be kept: ";

    // Logs "Progress will not be kept: <reason>" and raises onChanged for the first report of
    // the run; later reports only add to the log what their owners say themselves.
    void reportNotKept(std::string reason);
    bool kept() const { return reason_.empty(); }
    // The first reason given; empty while everything is kept.
    const std::string& reason() const { return reason_; }
    // "Progress will not be kept: <reason>", or empty while everything is kept.
    std::string message() const;

    Event<> onChanged;

private:
    std::string reason_;
};

}  // namespace eng
