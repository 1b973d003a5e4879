#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Asset.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"

namespace smokestack::content {

// Names a template copy resolves to its own parts instead of the shared assets.
using Scope = std::map<std::string, std::shared_ptr<Authored>, std::less<>>;

// One authored asset: its kind, where it was written and the object made from it.
struct AssetRecord {
    std::string name;
    std::string type;
    std::string file;
    Json definition;
    std::shared_ptr<Authored> object;
};

// The state of one reading session: the registry, every asset by name, the faults found.
class ContentContext {
public:
    explicit ContentContext(const ContentRegistry& registry) : registry_(registry) {}

    const ContentRegistry& registry() const { return registry_; }
    const std::string& file() const { return file_; }
    void setFile(std::string file) { file_ = std::move(file); }
    void error(const std::string& path, const std::string& message);
    const ContentErrors& errors() const { return errors_; }

    // Makes and reads an object from a JSON value at `path`. Returns null (and records a fault)
    // when it cannot; null JSON is an absent object, no fault.
    std::shared_ptr<Authored> readValue(const Json& value, const std::string& path,
                                        const std::type_info& expected,
                                        bool (*check)(const std::shared_ptr<Authored>&));
    // Creates an object of a registered kind and reads its fields from `object`.
    std::shared_ptr<Authored> readInline(const Json& object, const std::string& path);
    std::shared_ptr<Authored> resolve(std::string_view name, const std::string& path);

    std::map<std::string, AssetRecord, std::less<>>& assets() { return assets_; }
    std::vector<Scope>& scopes() { return scopes_; }

    // One asset naming another, met while the assets were read (for the reference-cycle check).
    struct Reference {
        const std::string* from;  // the names as kept in assets()
        const std::string* to;
        std::string path;  // where the reference is written
    };
    // While the loader reads the asset `name` (null: none), the references met are recorded.
    void setReadingAsset(const std::string* name) { readingAsset_ = name; }
    const std::vector<Reference>& references() const { return references_; }
    // The object read at `path` was left out (its fault reported): the references met inside
    // it no longer hold.
    void withdrawReferences(const std::string& path);
    // Reads an asset again into its object with the references to `names` read as absent, and
    // no fault reported: what takes a reference cycle apart once it is reported, so that no
    // value on it reads itself and no object owns itself.
    void readAgainWithout(AssetRecord& record, const std::vector<std::string>& names);
    // References read while one is alive only name an asset (to find what it belongs to, say):
    // its value is not read through them, so they make no reference cycle.
    class NameOnly {
    public:
        explicit NameOnly(ContentContext& context) : context_(context) { ++context_.nameOnly_; }
        ~NameOnly() { --context_.nameOnly_; }
        NameOnly(const NameOnly&) = delete;
        NameOnly& operator=(const NameOnly&) = delete;

    private:
        ContentContext& context_;
    };

    // A check of one object that needs every asset read first (the formulas of a stat at its
    // levels, which other assets may give). Kept only while the loader checks the content;
    // objects read later, in play, are not checked again.
    void afterReading(std::function<void()> check);
    void setCheckingContent(bool checking) { checkingContent_ = checking; }
    // Runs the checks kept so far (in the order they were kept), each with its file current.
    void runChecksAfterReading();
    // The kind used for a plain number or text where an object is expected.
    std::string numberLiteralKind = "AbsoluteValue";
    std::string textLiteralKind = "ConstantText";

private:
    const ContentRegistry& registry_;
    std::string file_;
    std::map<std::string, AssetRecord, std::less<>> assets_;
    std::vector<Scope> scopes_;
    ContentErrors errors_;
    const std::string* readingAsset_ = nullptr;
    int nameOnly_ = 0;
    std::vector<Reference> references_;
    bool checkingContent_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> checksAfterReading_;  // file, check
    std::vector<std::shared_ptr<Authored>> keptForChecks_;  // inline objects those checks read
};

// Loaded content: every asset by name, or the faults that kept it from loading.
class Content {
public:
    // Reads every .json file under `folder` (sorted by path).
    static std::unique_ptr<Content> loadFolder(const ContentRegistry& registry,
                                               const std::filesystem::path& folder);
    // Reads the given (file name, JSON text) pairs; for tests.
    static std::unique_ptr<Content> loadTexts(
        const ContentRegistry& registry,
        const std::vector<std::pair<std::string, std::string>>& files);

    bool ok() const { return context_.errors().empty(); }
    const ContentErrors& errors() const { return context_.errors(); }
    std::string errorReport() const;

    std::shared_ptr<Authored> find(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> get(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(find(name));
    }
    // Every asset of kind T, in name order.
    template <class T>
    std::vector<std::shared_ptr<T>> all() const {
        std::vector<std::shared_ptr<T>> out;
        for (auto& [name, record] : const_cast<ContentContext&>(context_).assets())
            if (auto t = std::dynamic_pointer_cast<T>(record.object)) out.push_back(t);
        return out;
    }
    std::vector<std::string> names() const;
    const AssetRecord* record(std::string_view name) const;

    // Fresh copies of assets, read again from their definitions. References among the copied
    // assets point to the copies; `scope` adds further names that resolve to given objects.
    // keyFor gives each copy's preferences key (when its kind has one).
    std::map<std::string, std::shared_ptr<Authored>> copyAssets(
        const std::vector<std::string>& names,
        const std::function<std::string(const AssetRecord&)>& keyFor, const Scope& scope = {});
    template <class T>
    std::shared_ptr<T> copyAsset(const std::string& name, const std::string& preferencesKey) {
        auto copies = copyAssets({name}, [&](const AssetRecord&) { return preferencesKey; });
        return std::dynamic_pointer_cast<T>(copies[name]);
    }
    // Reads an inline object from JSON written elsewhere (templates), with names in `scope`.
    std::shared_ptr<Authored> readObject(const Json& json, const std::string& path,
                                         const Scope& scope = {});

    ContentContext& context() { return context_; }

private:
    explicit Content(const ContentRegistry& registry) : context_(registry) {}
    void addFile(const std::string& file, const std::string& text);
    void build();

    ContentContext context_;
};

}  // namespace smokestack::content
