/*
 * Stores a list of multipliers as JSON in one preferences entry and rebuilds it behind the cache
 * of PersistentType. A write passes from SetValue through Serialize to ToJson, and a read from
 * value() through Deserialize to FromJson when the cache is not valid. Add, Remove and Save work
 * on the cached list and then write the whole of it again.
 */
#include "persistence/PersistentListMultipliers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace smokestack {

std::string PersistentListMultipliers::ToJson(const MultiplierList& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& m : list) {
        if (!m) {
            // A null entry keeps its place, so the positions of the others survive a round trip.
            array.push_back(nullptr);
            continue;
        }
        nlohmann::ordered_json o;
        o["value"] = m->value;
        o["id"] = m->id;
        if (auto* t = dynamic_cast<const TemporaryMultiplier*>(m.get())) {
            o["duration"] = t->duration;
            o["IsFinished"] = t->IsFinished();
        }
        array.push_back(std::move(o));
    }
    return array.dump();
}

namespace {
// Calls `make` with a null pointer for a JSON null and with the element's address otherwise. That
// address is valid only during the call, since the parsed document is local.
template <class F>
void forEachElement(const std::string& text, F&& make) {
    nlohmann::json parsed = nlohmann::json::parse(text);  // throws on bad text
    if (!parsed.is_array()) throw std::runtime_error("multiplier list is not a JSON array");
    for (const auto& e : parsed) {
        if (e.is_null()) {
            make(nullptr);
            continue;
        }
        if (!e.is_object()) throw std::runtime_error("multiplier is not a JSON object");
        make(&e);
    }
}
}  // namespace

std::shared_ptr<MultiplierList> PersistentListMultipliers::FromJson(const std::string& text) {
    auto list = std::make_shared<MultiplierList>();
    forEachElement(text, [&](const nlohmann::json* e) {
        if (!e) return list->push_back(nullptr);
        // Members absent from the object keep these defaults; a "value" that is not a number makes
        // get throw.
        auto m = std::make_shared<Multiplier>(0.0, std::string());
        if (auto v = e->find("value"); v != e->end()) m->value = v->get<double>();
        if (auto id = e->find("id"); id != e->end() && !id->is_null())
            m->id = id->get<std::string>();
        list->push_back(std::move(m));
    });
    return list;
}

std::vector<std::shared_ptr<TemporaryMultiplier>> PersistentListMultipliers::TemporaryFromJson(
    const std::string& text) {
    std::vector<std::shared_ptr<TemporaryMultiplier>> out;
    forEachElement(text, [&](const nlohmann::json* e) {
        if (!e) return out.push_back(nullptr);
        auto m = std::make_shared<TemporaryMultiplier>(0.0, std::string(), 0.0);
        if (auto v = e->find("value"); v != e->end()) m->value = v->get<double>();
        if (auto id = e->find("id"); id != e->end() && !id->is_null())
            m->id = id->get<std::string>();
        if (auto d = e->find("duration"); d != e->end()) m->duration = d->get<double>();
        out.push_back(std::move(m));
    });
    return out;
}

void PersistentListMultipliers::Serialize(const std::shared_ptr<MultiplierList>& v) {
    // A null list is written as "[]" and so reads back as an empty list, not as null.
    eng::prefs().setString(key(), v ? ToJson(*v) : "[]");
    eng::prefs().flush();
}

std::shared_ptr<MultiplierList> PersistentListMultipliers::Deserialize() {
    if (!eng::prefs().hasKey(key())) return initialValue;
    std::string text = eng::prefs().getString(key());
    eng::log::info(key() + " => " + text);
    try {
        return FromJson(text);
    } catch (const std::exception& e) {
        // Parse and type errors arrive here as different exception types; callers see one type,
        // with the key naming the entry at fault.
        throw std::runtime_error(key() + " does not hold a multiplier list: " + e.what());
    }
}

void PersistentListMultipliers::Add(MultiplierPtr item) {
    auto list = value();
    list->push_back(std::move(item));
    SetValue(list);
}

void PersistentListMultipliers::Remove(const MultiplierPtr& item) {
    // Items are matched by pointer, not by value or id, and only the first match goes. The list is
    // written even when nothing matched.
    auto list = value();
    auto it = std::find(list->begin(), list->end(), item);
    if (it != list->end()) list->erase(it);
    SetValue(list);
}

void PersistentListMultipliers::Save() {
    SetValue(value());
}

}  // namespace smokestack
