/*
 * Works out a number as base times data factors times stored run-time multipliers, and edits and
 * counts down those multipliers. The reads and edits go through persistent(), which keeps one list
 * object for the last preferences key used. Reads pass through runtimeMultipliers(), which
 * remembers a failed parse, while edits start from writableList(), change the shared list in place
 * and hand it back with SetValue. advance() is meant to run per time step and writes far less
 * often than it counts. hold() and saveHeld() form a pair around an erase of the store.
 */
#include "values/VariableCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace smokestack {

PersistentListMultipliers& VariableCore::persistent(const std::string& preferencesKey) {
    // The list is keyed by the stem; it is made again only when the stem changes.
    if (!persistent_ || persistentStem_ != preferencesKey) {
        persistentStem_ = preferencesKey;
        persistent_ = std::make_unique<PersistentListMultipliers>(multipliersKey(preferencesKey));
    }
    // The reference lasts until a call with a different key, which destroys the object behind it.
    return *persistent_;
}

MultiplierList& VariableCore::runtimeMultipliers(const std::string& preferencesKey) {
    auto& p = persistent(preferencesKey);
    std::uint64_t epoch = eng::prefs().epoch();
    // The remembered failure counts for one epoch of the store; once epoch() gives another number
    // the text is parsed again.
    if (corrupt_ && corruptEpoch_ == epoch)
        throw std::runtime_error(p.key() + " does not hold a multiplier list");
    try {
        // Cleared before the read, so a list that parses again after a failure ends the fast
        // failure above.
        corrupt_ = false;
        return *p.value();
    } catch (const std::exception& e) {
        eng::log::error(e.what());
        corrupt_ = true;
        corruptEpoch_ = epoch;
        // Passed on after logging, so that compute() fails instead of giving a number without its
        // multipliers.
        throw;
    }
}

// With a base of 2, data factors 3 and an empty one, and a stored multiplier of 1.5, the result is
// 2 * 3 * 1 * 1.5 = 9.
double VariableCore::compute(const std::string& preferencesKey) {
    double v = baseValue;
    for (const auto& m : baseMultipliers)
        v *= m ? m->Value() : 1.0;
    for (const auto& m : runtimeMultipliers(preferencesKey)) {
        // Unlike an empty data factor, an empty stored entry makes the whole value fail.
        if (!m) throw std::runtime_error("empty multiplier in the list");
        v *= m->value;
    }
    return v;
}

std::shared_ptr<MultiplierList> VariableCore::writableList(const std::string& preferencesKey) {
    auto& p = persistent(preferencesKey);
    try {
        // Called for its check alone: it throws when the list cannot be read, and value() then
        // gives the shared pointer that SetValue needs.
        runtimeMultipliers(preferencesKey);
        return p.value();
    } catch (const std::exception&) {
        // A corrupt stored list: the write that follows replaces it with a fresh one.
        corrupt_ = false;
        return std::make_shared<MultiplierList>();
    }
}

MultiplierPtr VariableCore::find(const std::string& preferencesKey, const std::string& id) {
    for (const auto& m : *writableList(preferencesKey))
        if (m && m->IsSameId(id)) return m;
    return nullptr;
}

void VariableCore::setMultiplier(const std::string& preferencesKey, const std::string& id,
                                 double value) {
    auto list = writableList(preferencesKey);
    for (const auto& m : *list) {
        if (m && m->IsSameId(id)) {
            // The entry is changed inside the shared list, so readers see it at once; SetValue
            // afterwards is what stores it.
            m->Set(value);
            persistent(preferencesKey).SetValue(list);
            return;
        }
    }
    list->push_back(std::make_shared<Multiplier>(value, id));
    persistent(preferencesKey).SetValue(list);
}

void VariableCore::setTemporaryMultiplier(const std::string& preferencesKey, const std::string& id,
                                          double value, double duration) {
    auto list = writableList(preferencesKey);
    for (const auto& m : *list) {
        if (!m || !m->IsSameId(id)) continue;
        // A permanent entry under the same id is left as it was and nothing is written; a timed
        // one takes the new value and has the duration passed to AddTime instead of gaining a
        // second entry.
        if (auto* t = dynamic_cast<TemporaryMultiplier*>(m.get())) {
            t->value = value;
            t->AddTime(duration);
            persistent(preferencesKey).SetValue(list);
        } else {
            eng::log::error(
                "SetTemporaryMultiplier on a multiplier that is not an instance of "
                "TemporaryMultiplier. "
                "This is not supported. id = " +
                id);
        }
        return;
    }
    list->push_back(std::make_shared<TemporaryMultiplier>(value, id, duration));
    persistent(preferencesKey).SetValue(list);
}

void VariableCore::resetMultiplier(const std::string& preferencesKey, const std::string& id) {
    auto list = writableList(preferencesKey);
    auto it = std::find_if(list->begin(), list->end(),
                           [&](const MultiplierPtr& m) { return m && m->IsSameId(id); });
    if (it == list->end()) return;
    list->erase(it);
    persistent(preferencesKey).SetValue(list);
}

// Removes the key from the store and leaves persistent_ and held_ as they are.
void VariableCore::deleteStored(const std::string& preferencesKey) {
    eng::prefs().deleteKey(multipliersKey(preferencesKey));
}

void VariableCore::advance(const std::string& preferencesKey, double deltaTime,
                           bool withProfitRule) {
    std::shared_ptr<MultiplierList> list;
    try {
        runtimeMultipliers(preferencesKey);
        list = persistent(preferencesKey).value();
    } catch (const std::exception&) {
        return;  // a corrupt list has nothing to count down
    }
    bool changed = false, boostEnded = false;
    for (const auto& m : *list) {
        // An empty entry casts to null here, as a permanent one does, and so takes the other
        // branch.
        if (auto* t = dynamic_cast<TemporaryMultiplier*>(m.get())) {
            t->Update(deltaTime);
            changed = true;
        } else if (withProfitRule && ProfitBoostStatus::profit) {
            if (TemporaryMultiplier* profit = ProfitBoostStatus::profit()) {
                profit->Update(deltaTime);
                changed = true;
                if (profit->duration <= 0) boostEnded = true;
            }
        }
    }
    if (changed) {
        const std::size_t before = list->size();
        // Permanent and empty entries fail the cast and stay; a timed one goes as soon as its time
        // is 0 or less.
        std::erase_if(*list, [](const MultiplierPtr& m) {
            auto* t = dynamic_cast<TemporaryMultiplier*>(m.get());
            return t && t->duration <= 0;
        });
        // Written when a multiplier ended or a whole second went by: the list in memory is the
        // one read, and serialising it every frame cost more than the rest of the frame's
        // values together.
        const auto wholeSeconds = [](double d) {
            // Rounds up, so 9.98 and 9.02 both give 10 and cause no write between them, while 9.0
            // gives 9. Infinite, NaN or huge times give -1, which stays equal from step to step
            // and keeps the cast to an integer in range.
            return std::isfinite(d) && std::fabs(d) < 1e15 ? static_cast<long long>(std::ceil(d))
                                                           : -1;
        };
        std::vector<long long> seconds;
        for (const auto& m : *list)
            if (auto* t = dynamic_cast<TemporaryMultiplier*>(m.get()))
                seconds.push_back(wholeSeconds(t->duration));
        if (withProfitRule && ProfitBoostStatus::profit)
            if (TemporaryMultiplier* profit = ProfitBoostStatus::profit())
                seconds.push_back(wholeSeconds(profit->duration));
        if (list->size() != before || seconds != writtenSeconds_) {
            persistent(preferencesKey).SetValue(list);
            writtenSeconds_ = std::move(seconds);
        }
    }
    // The end of the profit boost empties the whole list, whatever else it holds. This comes after
    // the normal write, so the empty list is what stays stored.
    if (boostEnded) {
        list->clear();
        persistent(preferencesKey).SetValue(list);
    }
}

void VariableCore::hold(const std::string& preferencesKey) {
    // The list in memory is what is kept; take hold of it so an erase of the store does not
    // make the next read forget it.
    held_ = writableList(preferencesKey);
}

// Writes the list that hold() took, or the current one when nothing is held. Letting go of it at
// the end makes a later call use the current list again.
void VariableCore::saveHeld(const std::string& preferencesKey) {
    auto list = held_ ? held_ : writableList(preferencesKey);
    persistent(preferencesKey).SetValue(list);
    held_.reset();
}

}  // namespace smokestack
