/*
 * Latches the first reason given, so the log line and the event come once; a blank reason gets a
 * stock text, which still sets the latch.
 */
#include "engine/StorageStatus.h"

#include "engine/Log.h"

namespace eng {

void StorageStatus::reportNotKept(std::string reason) {
    if (!reason_.empty()) return;
    reason_ = reason.empty() ? std::string("the data folder cannot be used") : std::move(reason);
    log::error(message());
    onChanged.raise();
}

std::string StorageStatus::message() const {
    if (reason_.empty()) return {};
    return std::string(kNotKept) + reason_;
}

}  // namespace eng
