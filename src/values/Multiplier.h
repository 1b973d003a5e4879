#pragma once

#include <memory>
#include <string>
#include <vector>

namespace smokestack {

// A named factor that effects put on a variable at run time.
class Multiplier {
public:
    Multiplier() = default;
    Multiplier(double value, std::string id) : value(value), id(std::move(id)) {}
    virtual ~Multiplier() = default;

    double value = 1;
    std::string id;

    double Value() const { return value; }
    void Set(double amount) { value = amount; }
    // An empty identifier never matches anything.
    bool IsSameId(const std::string& other) const { return !other.empty() && other == id; }
};

// A factor with a remaining duration in seconds.
class TemporaryMultiplier : public Multiplier {
public:
    TemporaryMultiplier() = default;
    TemporaryMultiplier(double value, std::string id, double duration)
        : Multiplier(value, std::move(id)), duration(duration) {}

    double duration = 0;

    double Duration() const { return duration; }
    void Set(double amount, double newDuration) {
        value = amount;
        duration = newDuration;
    }
    void AddTime(double amount) { duration += amount; }
    // Counts down, then tells the profit-boost status display the time left.
    void Update(double deltaTime);
    bool IsFinished() const { return duration <= 0; }
};

using MultiplierPtr = std::shared_ptr<Multiplier>;
using MultiplierList = std::vector<MultiplierPtr>;

// The on-screen status of the running profit boost, wired by the factory controls. Until they
// exist both hooks are empty and nothing happens.
struct ProfitBoostStatus {
    // Receives the remaining time of every temporary multiplier that counts down.
    static inline void (*updateStatus)(double duration) = nullptr;
    // The profit boost restored at start-up, counted down by the global profit variable.
    static inline TemporaryMultiplier* (*profit)() = nullptr;
};

}  // namespace smokestack
