#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Callbacks from platform services, queued from any thread and run on the main thread at a
// fixed point of the frame.
class MainThreadQueue {
public:
    void post(std::function<void()> callback) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(callback));
    }
    void drain() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(pending_);
        }
        for (auto& cb : now)
            cb();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace eng
