#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace smokestack {

// A first-in-first-out queue that keeps at most Size items: each Enqueue drops the oldest items
// beyond that. Every operation holds the queue's lock, so producers on several threads cannot
// leave it above Size.
template <class T>
class FixedSizedQueue {
public:
    explicit FixedSizedQueue(int size) : size_(size) {}

    int Size() const {
        std::lock_guard lock(mutex_);
        return size_;
    }
    // A smaller size takes effect at the next Enqueue.
    void SetSize(int size) {
        std::lock_guard lock(mutex_);
        size_ = size;
    }

    void Enqueue(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
        while (static_cast<int>(items_.size()) > size_)
            items_.pop_front();
    }
    // Takes the oldest item; empty when the queue is.
    std::optional<T> TryDequeue() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        T front = std::move(items_.front());
        items_.pop_front();
        return front;
    }
    // The oldest item, left in place; empty when the queue is.
    std::optional<T> TryPeek() const {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        return items_.front();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

    int Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(items_.size());
    }
    bool IsEmpty() const { return Count() == 0; }
    // A copy of the items, oldest first, for iterating without holding the lock.
    std::vector<T> ToVector() const {
        std::lock_guard lock(mutex_);
        return std::vector<T>(items_.begin(), items_.end());
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
    int size_;
};

}  // namespace smokestack
