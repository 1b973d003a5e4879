/*
 * Turns the mission list into tagged JSON text and back, and keeps that text in the preferences
 * store. Serialize writes the text and flushes, while SaveProgress writes the same text to the
 * same slot without a flush. Reading runs from Deserialize through FromJson to readRecord, which
 * creates a bare mission from its type tag and then fills in the saved members. A record that
 * cannot be read is logged and dropped, and the rest of the list survives.
 */
#include "progression/PersistentListMissions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Log.h"
#include "progression/MissionEarnResource.h"
#include "progression/MissionSellFactory.h"
#include "progression/MissionSpendResource.h"
#include "progression/MissionValueReach.h"

namespace smokestack {

namespace {

using Json = nlohmann::json;

// Numbers as the shortest text that reads back to them; JSON has no infinities or NaN, so
// those are written as texts. A negative zero is written 0: "-0" would read back as the whole
// number 0, and the list would not read back as it was written.
template <class T>
void appendNumber(std::string& out, T v) {
    // -0.0 compares equal to 0, so this assignment drops the sign.
    if constexpr (std::is_floating_point_v<T>)
        if (v == 0) v = 0;
    if (std::isnan(v)) {
        out += "\"NaN\"";
    } else if (std::isinf(v)) {
        out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        // The shortest text of a double takes at most 24 characters, so the buffer cannot run out.
        // to_chars writes no terminator, hence the append up to r.ptr.
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }
}

void appendString(std::string& out, const std::string& s) {
    out.push_back('"');
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out.push_back(hex[(c >> 4) & 0xF]);
                    out.push_back(hex[c & 0xF]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void appendMember(std::string& out, const char* name) {
    out.push_back('"');
    out += name;
    out += "\":";
}

void appendRecord(std::string& out, MissionData& m) {
    out += "{\"$type\":";
    appendString(out, m.TypeName());
    out += ",\"Id\":";
    appendString(out, m.Id);
    out.push_back(',');
    appendMember(out, "target");
    appendNumber(out, m.target);
    out.push_back(',');
    appendMember(out, "rewardAmount");
    appendNumber(out, m.rewardAmount);
    // Only a value-reach mission carries a starting value. readRecord makes the same cast to read
    // it back, so the two must change together.
    if (auto* reach = dynamic_cast<const MissionValueReach*>(&m)) {
        out.push_back(',');
        appendMember(out, "initialValue");
        appendNumber(out, reach->initialValue);
    }
    out.push_back(',');
    appendMember(out, "currentValue");
    appendNumber(out, m.currentValue);
    out.push_back(',');
    appendMember(out, "CompletionRate");
    appendNumber(out, m.CompletionRate());
    out.push_back(',');
    appendMember(out, "IsComplete");
    out += m.IsComplete() ? "true" : "false";
    out.push_back(',');
    appendMember(out, "IsAccessible");
    out += m.IsAccessible() ? "true" : "false";
    out.push_back('}');
}

// A saved number: a JSON number, or one of the texts written for non-finite numbers. Absent:
// 0 (a member the record never had). Anything else: none.
std::optional<double> readNumber(const Json& record, const char* name) {
    auto it = record.find(name);
    // An explicit null counts as absent too and reads as 0.
    if (it == record.end() || it->is_null()) return 0.0;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        if (s == "NaN") return std::nan("");
        if (s == "Infinity") return HUGE_VAL;
        if (s == "-Infinity") return -HUGE_VAL;
    }
    return std::nullopt;
}

// One record, or none with `why` filled in.
MissionDataPtr readRecord(const Json& record, std::string& why) {
    if (!record.is_object()) {
        why = "it is not an object";
        return nullptr;
    }
    auto type = record.find("$type");
    if (type == record.end() || !type->is_string()) {
        why = "it has no \"$type\"";
        return nullptr;
    }
    MissionDataPtr mission = PersistentListMissions::Create(type->get<std::string>());
    if (!mission) {
        // With `replace`, dump swaps invalid UTF-8 for a replacement character; the default
        // handler would throw while the message is being built.
        why = "its \"$type\" " + type->dump(-1, ' ', false, Json::error_handler_t::replace) +
              " is no mission kind";
        return nullptr;
    }
    auto id = record.find("Id");
    if (id == record.end() || !id->is_string()) {
        why = "it has no \"Id\" text";
        return nullptr;
    }
    mission->Id = id->get<std::string>();
    struct Field {
        const char* name;
        double* into;
    };
    // Pointers into the new mission, so that one loop reads and checks them all. The first bad
    // member drops the whole record, so a half-filled mission never gets out.
    std::vector<Field> fields = {{"target", &mission->target},
                                 {"rewardAmount", &mission->rewardAmount},
                                 {"currentValue", &mission->currentValue}};
    if (auto* reach = dynamic_cast<MissionValueReach*>(mission.get()))
        fields.push_back({"initialValue", &reach->initialValue});
    for (const Field& f : fields) {
        std::optional<double> v = readNumber(record, f.name);
        if (!v) {
            why = std::string("its \"") + f.name + "\" is not a number";
            return nullptr;
        }
        *f.into = *v;
    }
    return mission;
}

}  // namespace

// Tags are compared exactly, case included. Each must equal what the TypeName() of its class
// returns, since that is what appendRecord writes; otherwise a saved mission is dropped when it is
// read back. A new mission class needs a line here.
MissionDataPtr PersistentListMissions::Create(const std::string& typeName) {
    static const std::pair<const char*, std::function<MissionDataPtr()>> kinds[] = {
        {"MissionEarnResource", [] { return std::make_shared<MissionEarnResource>(); }},
        {"MissionSpendResource", [] { return std::make_shared<MissionSpendResource>(); }},
        {"MissionValueReach", [] { return std::make_shared<MissionValueReach>(); }},
        {"MissionSellFactory", [] { return std::make_shared<MissionSellFactory>(); }},
    };
    for (const auto& [name, make] : kinds)
        if (typeName == name) return make();
    return nullptr;
}

std::string PersistentListMissions::ToJson(const MissionList& list) {
    std::string out;
    // Room for the wrapper and 200 characters per record, so three missions reserve 696. Longer
    // text still fits, at the price of a reallocation.
    out.reserve(96 + 200 * list.size());
    out += "{\"$type\":";
    appendString(out, LIST_TYPE);
    out += ",\"$values\":[";
    bool first = true;
    for (const auto& m : list) {
        // Null entries are not written. The comma therefore hangs on `first` and not on the
        // position: a null at the front would otherwise leave a leading comma.
        if (!m) continue;
        if (!first) out.push_back(',');
        first = false;
        appendRecord(out, *m);
    }
    out += "]}";
    return out;
}

std::shared_ptr<MissionList> PersistentListMissions::FromJson(const std::string& text,
                                                              const std::string& key) {
    auto list = std::make_shared<MissionList>();
    // The last argument turns parse exceptions off. Broken text gives a discarded value, which is
    // neither an array nor an object and so ends in the error branch below.
    Json parsed = Json::parse(text, nullptr, false);
    const Json* values = nullptr;
    // A bare array of records is accepted as well as the tagged wrapper, whose own "$type" is not
    // checked.
    if (parsed.is_array()) {
        values = &parsed;
    } else if (parsed.is_object()) {
        auto it = parsed.find("$values");
        if (it != parsed.end() && it->is_array()) values = &*it;
    }
    if (!values) {
        eng::log::errorf(
            "{0} does not hold a mission list: every slot gets a new mission (stored text: {1})",
            key, text);
        return list;
    }
    // A dropped record leaves no null behind, so later missions move up: when record 1 of three is
    // unreadable, record 2 lands at index 1.
    for (std::size_t i = 0; i < values->size(); ++i) {
        std::string why;
        if (MissionDataPtr mission = readRecord((*values)[i], why)) {
            list->push_back(std::move(mission));
        } else {
            eng::log::errorf(
                "{0}: record {1} cannot be read ({2}): its slot gets a new mission "
                "(record: {3})",
                key, i, why, (*values)[i].dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
    return list;
}

void PersistentListMissions::Serialize(const std::shared_ptr<MissionList>& value) {
    eng::PrefsStore& store = eng::prefs();
    // A null list is stored as an empty one. The key then exists, so the next Deserialize reads an
    // empty list instead of falling back to initialValue.
    store.setString(storeKey_.slot(), value ? ToJson(*value) : ToJson({}));
    store.flush();
}

std::shared_ptr<MissionList> PersistentListMissions::Deserialize() {
    const eng::PrefsStore::Slot* slot = storeKey_.slot();
    if (!eng::prefs().hasKey(slot)) return initialValue;
    const std::string* stored = eng::prefs().findString(slot);
    // A key with no string behind it becomes empty text, which FromJson reports and turns into an
    // empty list.
    const std::string text = stored ? *stored : std::string();
    eng::log::debug("Deserialize: " + key() + " => " + text);
    return FromJson(text, key());
}

// Edits the list that value() points to, then hands the same pointer to SetValue to have it
// stored. The list must not be null here, although Serialize accepts one.
void PersistentListMissions::Add(MissionDataPtr mission) {
    auto list = value();
    list->push_back(std::move(mission));
    SetValue(list);
}

void PersistentListMissions::Remove(const MissionDataPtr& mission) {
    auto list = value();
    // Compares pointers, not contents: another object with the same Id is not found. At most one
    // entry is erased, and the list is stored even when nothing matched.
    auto it = std::find(list->begin(), list->end(), mission);
    if (it != list->end()) list->erase(it);
    SetValue(list);
}

void PersistentListMissions::Save() {
    SetValue(value());
}

void PersistentListMissions::SaveProgress() {
    eng::prefs().setString(storeKey_.slot(), ToJson(*value()));
}

}  // namespace smokestack
