/*
 * Turns JSON asset definitions into linked objects and gathers faults as errors instead of
 * stopping at the first. Loading has two passes: addFile() creates an empty object for each valid
 * definition, then build() reads the definitions into them, so an asset may refer to one from a
 * later file or back to itself. While reading, readValue() turns each JSON value into an object,
 * with resolve() for names and readInline() for nested objects. The passes share ContentContext,
 * whose current file, scopes and checking flag must be set before a read and restored after it.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/ContentJson.h"
#include "engine/content/ReferenceCycles.h"

namespace smokestack::content {

// Joins the parts that are not empty: file "a.json", path "x.y" and message "m" give "a.json: x.y:
// m", and without a file "x.y: m".
std::string ContentError::toString() const {
    std::string out = file;
    if (!path.empty()) out += (out.empty() ? "" : ": ") + path;
    out += (out.empty() ? "" : ": ") + message;
    return out;
}

void ContentContext::error(const std::string& path, const std::string& message) {
    errors_.push_back({file_, path, message});
}

// Drops the references recorded at `path` and below it. The next character is tested so that "a.b"
// takes "a.b.c" and "a.b[0]" with it but leaves "a.bc".
void ContentContext::withdrawReferences(const std::string& path) {
    std::erase_if(references_, [&](const Reference& r) {
        if (!r.path.starts_with(path)) return false;
        return r.path.size() == path.size() || r.path[path.size()] == '.' ||
               r.path[path.size()] == '[';
    });
}

// Reads an asset's definition into its existing object once more, with the given names standing
// for null. The extra scope is searched before the assets, so resolve() returns null for those
// names without an error. The first reading has already reported the definition's faults, so
// errors from this one are cut off again, and checks are switched off so that none is kept from
// it.
void ContentContext::readAgainWithout(AssetRecord& record, const std::vector<std::string>& names) {
    Scope leftOut;
    for (const std::string& name : names)
        leftOut[name] = nullptr;
    const std::size_t faults = errors_.size();
    const bool checking = checkingContent_;
    checkingContent_ = false;
    scopes_.push_back(std::move(leftOut));
    ObjectReader reader(*this, record.definition, record.name);
    // The kind is certain to be found: addFile() stores a record only after looking its type up.
    registry_.find(record.type)->read(*record.object, reader);
    reader.finish();
    scopes_.pop_back();
    checkingContent_ = checking;
    errors_.resize(faults);
}

// Keeps the check together with the current file, so that its errors name the right one. Outside
// build() the call does nothing, so copies and single objects read later leave no checks behind.
void ContentContext::afterReading(std::function<void()> check) {
    if (checkingContent_) checksAfterReading_.emplace_back(file_, std::move(check));
}

void ContentContext::runChecksAfterReading() {
    // A check may keep further ones (reading an object again); those run too.
    for (std::size_t i = 0; i < checksAfterReading_.size(); ++i) {
        // The loop goes by index and moves the check out before calling it, because a check that
        // adds another can make the vector reallocate under a running function or an iterator.
        setFile(checksAfterReading_[i].first);
        auto check = std::move(checksAfterReading_[i].second);
        check();
    }
    checksAfterReading_.clear();
    // Inline objects were held for the checks' sake and can go only now that the last one has run.
    keptForChecks_.clear();
    setFile("");
}

namespace {
bool anyKind(const std::shared_ptr<Authored>&) {
    return true;
}
}  // namespace

// Scopes are searched from the innermost outwards and hide assets of the same name. A scope may
// hold null, which is returned without an error, so a caller must not report a null result again.
std::shared_ptr<Authored> ContentContext::resolve(std::string_view name, const std::string& path) {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it)
        if (auto found = it->find(name); found != it->end()) return found->second;
    if (auto found = assets_.find(name); found != assets_.end()) {
        // Recorded for assets found by name while build() reads another asset; a name found in a
        // scope is not. The object returned may still be unread at this point, so only its address
        // can be relied on.
        if (readingAsset_ && nameOnly_ == 0)
            references_.push_back({readingAsset_, &found->first, path});
        return found->second.object;
    }
    error(path, "unresolved reference '@" + std::string(name) + "'");
    return nullptr;
}

// Makes a new object each time it is called, so reading the same definition twice gives two
// separate nested objects. Faults inside the object are reported by its reader and do not make the
// result null; only a missing or unknown type does.
std::shared_ptr<Authored> ContentContext::readInline(const Json& object, const std::string& path) {
    auto typeIt = object.find("type");
    if (typeIt == object.end() || !typeIt->is_string()) {
        error(path, "an object needs a \"type\" (or a \"ref\" to an asset)");
        return nullptr;
    }
    std::string tag = typeIt->get<std::string>();
    const ContentRegistry::Kind* kind = registry_.find(tag);
    if (!kind) {
        error(path, "unknown kind '" + tag + "'");
        return nullptr;
    }
    std::shared_ptr<Authored> made = kind->create();
    if (checkingContent_) keptForChecks_.push_back(made);  // checks after reading may use it
    ObjectReader reader(*this, object, path);
    kind->read(*made, reader);
    reader.finish();
    return made;
}

// Turns one JSON value into an object of the kind the caller expects. Null JSON gives null without
// an error; other failures are reported at `path`, here or in the method called. `found` describes
// the value for the mismatch message at the end.
std::shared_ptr<Authored> ContentContext::readValue(
    const Json& value, const std::string& path, const std::type_info& expected,
    bool (*check)(const std::shared_ptr<Authored>&)) {
    const std::string want = kindName(expected);
    std::shared_ptr<Authored> made;
    std::string found;
    if (value.is_null()) return nullptr;
    if (value.is_number() || value.is_boolean()) {
        const ContentRegistry::Kind* kind = registry_.find(numberLiteralKind);
        found = "a number";
        if (kind && value.is_number()) {
            made = kind->create();
            Json wrapper = Json::object();
            // A bare number is read as if it were written as an object: 5 becomes {"value": 5}. If
            // no kind is registered for number literals, `made` stays null and the mismatch error
            // below reports it.
            wrapper["value"] = value;
            ObjectReader reader(*this, wrapper, path);
            kind->read(*made, reader);
        }
    } else if (value.is_string()) {
        std::string text = value.get<std::string>();
        if (!text.empty() && text[0] == '@') {
            made = resolve(std::string_view(text).substr(1), path);
            // Either resolve() has reported the name or a scope set it to null on purpose; an
            // error here would be doubled or unwanted.
            if (!made) return nullptr;
            const Authored& kind = *made;
            // typeid is applied to the object, not the pointer, so the message names its actual
            // kind.
            found = "'" + text + "' (" + kindName(typeid(kind)) + ")";
        } else {
            found = "a text";
            if (const ContentRegistry::Kind* kind = registry_.find(textLiteralKind)) {
                made = kind->create();
                Json wrapper = Json::object();
                wrapper["value"] = value;
                ObjectReader reader(*this, wrapper, path);
                kind->read(*made, reader);
            }
        }
    } else if (value.is_object()) {
        // {"ref": "coin"} means the same as "@coin", written without the "@". An object with both
        // "ref" and "type" counts as a reference.
        if (auto ref = value.find("ref"); ref != value.end()) {
            if (!ref->is_string()) {
                error(path, "\"ref\" must name an asset");
                return nullptr;
            }
            made = resolve(ref->get<std::string>(), path);
            if (!made) return nullptr;
            const Authored& kind = *made;
            found = "'@" + ref->get<std::string>() + "' (" + kindName(typeid(kind)) + ")";
        } else {
            made = readInline(value, path);
            if (!made) return nullptr;
            found = value["type"].get<std::string>();
        }
    } else {
        error(path, "expected " + want + ", found a list");
        return nullptr;
    }
    if (!made || !check(made)) {
        error(path, "expected " + want + ", found " + found);
        return nullptr;
    }
    return made;
}

// Returns content even when files had faults, so callers have to look at errors(). The files are
// all added before build(), which lets their order matter only for duplicate names and the order
// of errors.
std::unique_ptr<Content> Content::loadTexts(
    const ContentRegistry& registry,
    const std::vector<std::pair<std::string, std::string>>& files) {
    std::unique_ptr<Content> content(new Content(registry));
    for (const auto& [file, text] : files)
        content->addFile(file, text);
    content->build();
    return content;
}

std::unique_ptr<Content> Content::loadFolder(const ContentRegistry& registry,
                                             const std::filesystem::path& folder) {
    std::unique_ptr<Content> content(new Content(registry));
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        // The content comes back holding just this error; build() and the registry's checks are
        // not run.
        content->context_.error("", "content folder not found: " + folder.string());
        return content;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // The directory walk has no fixed order. Sorting makes the same definition of a duplicate win,
    // and the errors come in the same order, on each machine.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // Errors name files relative to the folder with forward slashes on any platform, such as
        // "levels/one.json".
        content->addFile(std::filesystem::relative(f, folder).generic_string(), buffer.str());
    }
    content->build();
    return content;
}

// A text that does not parse adds no assets at all, while a faulty definition is skipped and the
// others in its file are still added.
void Content::addFile(const std::string& file, const std::string& text) {
    context_.setFile(file);
    ContentJson::Result parsed = ContentJson::read(text);
    if (!parsed.ok()) {
        context_.error(parsed.errorPath, parsed.error);
        return;
    }
    auto& assets = context_.assets();
    for (auto& [name, def] : parsed.assets) {
        if (name == "$comment") continue;
        if (!def.is_object()) {
            context_.error(name, "an asset definition is an object with a \"type\"");
            continue;
        }
        auto typeIt = def.find("type");
        if (typeIt == def.end() || !typeIt->is_string()) {
            context_.error(name, "an asset needs a \"type\"");
            continue;
        }
        std::string type = typeIt->get<std::string>();
        const ContentRegistry::Kind* kind = context_.registry().find(type);
        if (!kind) {
            context_.error(name, "unknown kind '" + type + "'");
            continue;
        }
        // The first definition stays in force, and the error names the file it came from.
        if (auto existing = assets.find(name); existing != assets.end()) {
            context_.error(name, "asset defined twice (also in " + existing->second.file + ")");
            continue;
        }
        AssetRecord record{name, type, file, std::move(def), kind->create()};
        if (auto* asset = dynamic_cast<Asset*>(record.object.get())) {
            asset->name = name;
            // The name is only a starting value for the preferences key: it is set before the
            // definition is read, so the definition can still replace it.
            if (std::string* key = asset->PreferencesKeyField()) *key = name;
        }
        assets.emplace(name, std::move(record));
    }
}

void Content::build() {
    context_.setCheckingContent(true);
    for (auto& [name, record] : context_.assets()) {
        context_.setFile(record.file);
        // Set for each asset so that resolve() can record who refers to whom; the cycle report
        // depends on these records.
        context_.setReadingAsset(&name);
        const ContentRegistry::Kind* kind = context_.registry().find(record.type);
        ObjectReader reader(context_, record.definition, name);
        kind->read(*record.object, reader);
        reader.finish();
    }
    // From here on, reads made by the cycle report or the checks no longer count as references of
    // an asset.
    context_.setReadingAsset(nullptr);
    context_.setFile("");
    reportReferenceCycles(context_);
    // The registry's checks come after all assets have been read, so they see complete objects.
    // The file is reset after each one, so that a name set by one check does not end up in the
    // errors of the next.
    for (const auto& [name, check] : context_.registry().checks()) {
        check(*this);
        context_.setFile("");
    }
    context_.runChecksAfterReading();
    context_.setCheckingContent(false);
}

std::string Content::errorReport() const {
    std::string out;
    for (const auto& e : errors())
        out += e.toString() + "\n";
    return out;
}

std::shared_ptr<Authored> Content::find(std::string_view name) const {
    auto& assets = const_cast<ContentContext&>(context_).assets();
    auto it = assets.find(name);
    return it == assets.end() ? nullptr : it->second.object;
}

const AssetRecord* Content::record(std::string_view name) const {
    auto& assets = const_cast<ContentContext&>(context_).assets();
    auto it = assets.find(name);
    return it == assets.end() ? nullptr : &it->second;
}

std::vector<std::string> Content::names() const {
    std::vector<std::string> out;
    for (auto& [name, record] : const_cast<ContentContext&>(context_).assets())
        out.push_back(name);
    return out;
}

// Copies a group of assets so that references within it lead to the copies. If A refers to B and
// C, copying A and B gives an A that points to the new B and to the original C, unless `scope`
// names another C. All copies are created and put in the scope before the first is read, so their
// order and cycles among them do not matter. An unknown name is reported and left out of the
// result.
std::map<std::string, std::shared_ptr<Authored>> Content::copyAssets(
    const std::vector<std::string>& names,
    const std::function<std::string(const AssetRecord&)>& keyFor, const Scope& scope) {
    std::map<std::string, std::shared_ptr<Authored>> copies;
    Scope local = scope;
    std::vector<const AssetRecord*> records;
    for (const auto& name : names) {
        const AssetRecord* record = this->record(name);
        if (!record) {
            context_.error(name, "cannot copy an asset that does not exist");
            continue;
        }
        auto copy = context_.registry().find(record->type)->create();
        if (auto* asset = dynamic_cast<Asset*>(copy.get())) {
            asset->name = record->name;
            if (std::string* key = asset->PreferencesKeyField()) *key = record->name;
        }
        copies[name] = copy;
        local[name] = copy;
        records.push_back(record);
    }
    context_.scopes().push_back(local);
    for (const AssetRecord* record : records) {
        context_.setFile(record->file);
        auto& copy = copies[record->name];
        ObjectReader reader(context_, record->definition, record->name);
        context_.registry().find(record->type)->read(*copy, reader);
        reader.finish();
        // Runs after the reading, which may have set the key from the definition; set earlier,
        // keyFor's answer could be overwritten.
        if (auto* asset = dynamic_cast<Asset*>(copy.get()))
            if (std::string* key = asset->PreferencesKeyField()) *key = keyFor(*record);
    }
    // Left in place, the scope would send later lookups of these names to the copies.
    context_.scopes().pop_back();
    context_.setFile("");
    return copies;
}

// Reads one value outside the loaded files, with `scope` searched before the assets. Any kind is
// accepted, so the result is null only for JSON null, a name the scope sets to null, or a value
// that could not be made into an object.
std::shared_ptr<Authored> Content::readObject(const Json& json, const std::string& path,
                                              const Scope& scope) {
    context_.scopes().push_back(scope);
    auto made = context_.readValue(json, path, typeid(Authored), anyKind);
    context_.scopes().pop_back();
    return made;
}

}  // namespace smokestack::content
