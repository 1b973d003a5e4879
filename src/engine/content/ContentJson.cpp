#include "engine/content/ContentJson.h"

#include <cmath>
#include <unordered_set>
#include <variant>

namespace smokestack::content {

namespace {

// Builds the JSON values of the assets from the parser's events, with an explicit stack of the
// open objects and lists (nothing here calls itself).
class Builder : public nlohmann::json_sax<Json> {
public:
    explicit Builder(ContentJson::Result& result) : result_(result) {}

    bool null() override { return put(Json()); }
    bool boolean(bool value) override { return put(Json(value)); }
    bool number_integer(number_integer_t value) override { return put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return put(Json(value)); }
    bool number_float(number_float_t value, const string_t& text) override {
        if (!std::isfinite(value)) return fail("the number " + text + " is out of range");
        return put(Json(value));
    }
    bool string(string_t& value) override { return put(Json(std::move(value))); }
    bool binary(binary_t&) override { return fail("binary data is not JSON text"); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        if (open_.size() == 1) {  // an asset of the file
            result_.assets.emplace_back(std::move(name), Json());
            return true;
        }
        Level& level = open_.back();
        auto& members = level.value->get_ref<Json::object_t&>();
        if (level.names.empty() && members.size() >= kScanLimit)
            for (const auto& [existing, value] : members)
                level.names.insert(existing);
        bool seen = false;
        if (members.size() < kScanLimit) {
            for (const auto& [existing, value] : members)
                seen = seen || existing == name;
        } else {
            seen = !level.names.insert(name).second;
        }
        if (seen) return fail("the field \"" + name + "\" is written twice in one object", name);
        // Appended as it stands: the name is known to be new.
        members.Json::object_t::Container::emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string& token,
                     const nlohmann::detail::exception& e) override {
        if (dynamic_cast<const nlohmann::detail::out_of_range*>(&e))
            return fail("the number " + token + " is out of range");
        if (result_.error.empty()) result_.error = std::string("not valid JSON: ") + e.what();
        return false;
    }

private:
    // Objects with more members than this also keep their names in a set.
    static constexpr std::size_t kScanLimit = 16;

    struct Level {
        Json* value;  // null for the file's own object
        std::unordered_set<std::string> names;
    };

    // Where the next value goes: the open list, the member just named, or the asset just named.
    Json* slot() {
        if (open_.size() == 1) return &result_.assets.back().second;
        Json* container = open_.back().value;
        if (container->is_array()) {
            container->push_back(Json());
            return &container->back();
        }
        return &container->get_ref<Json::object_t&>().back().second;
    }

    bool put(Json value) {
        if (open_.empty()) return fail(kOneObject);
        *slot() = std::move(value);
        return true;
    }

    bool open(Json empty) {
        if (open_.empty()) {
            if (!empty.is_object()) return fail(kOneObject);
            open_.push_back({nullptr, {}});
            return true;
        }
        if (static_cast<int>(open_.size()) >= ContentJson::kMaxNesting)
            return fail("objects and lists are nested more than " +
                        std::to_string(ContentJson::kMaxNesting) + " levels deep");
        Json* target = slot();
        *target = std::move(empty);
        open_.push_back({target, {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    bool fail(const std::string& message, const std::string& newName = {}) {
        result_.error = message;
        result_.errorPath = path(newName);
        return false;
    }

    // The path of the value being read (asset name, then fields and [positions]): in the
    // innermost list the next position, in the innermost object the member last named (or
    // `newName`, about to be).
    std::string path(const std::string& newName) const {
        if (open_.empty() || result_.assets.empty()) return {};
        std::string out = result_.assets.back().first;
        for (std::size_t i = 1; i < open_.size(); ++i) {
            const Json& container = *open_[i].value;
            const bool innermost = i + 1 == open_.size();
            if (container.is_array()) {
                std::size_t position = container.size() - (innermost ? 0 : 1);
                out += "[" + std::to_string(position) + "]";
            } else if (innermost && !newName.empty()) {
                out += "." + newName;
            } else if (!container.empty()) {
                out += "." + container.get_ref<const Json::object_t&>().back().first;
            }
        }
        return out;
    }

    static constexpr const char* kOneObject =
        "a content file holds one object: asset name -> definition";

    ContentJson::Result& result_;
    std::vector<Level> open_;
};

}  // namespace

ContentJson::Result ContentJson::read(const std::string& text) {
    Result result;
    Builder builder(result);
    bool read = Json::sax_parse(text, &builder, Json::input_format_t::json, true, false);
    if (!read && result.error.empty()) result.error = "not valid JSON";
    if (!result.ok()) result.assets.clear();
    return result;
}

}  // namespace smokestack::content
