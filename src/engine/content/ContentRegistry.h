#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Authored.h"

namespace smokestack::content {

class Content;
class ObjectReader;

// The kinds content can author, by type tag. Each kind registers, next to its class, how an
// object of it is created and read. The registry is passed to the loader (no global).
class ContentRegistry {
public:
    struct Kind {
        std::string tag;
        std::function<std::shared_ptr<Authored>()> create;
        std::function<void(Authored&, ObjectReader&)> read;
    };

    // Registers kind C under `tag`; `read` fills a fresh object from its JSON fields.
    template <class C>
    void add(std::string tag, std::function<void(C&, ObjectReader&)> read) {
        Kind k;
        k.tag = tag;
        k.create = [] { return std::static_pointer_cast<Authored>(std::make_shared<C>()); };
        k.read = [read = std::move(read)](Authored& object, ObjectReader& reader) {
            read(dynamic_cast<C&>(object), reader);
        };
        kinds_[tag] = std::move(k);
    }
    // A kind whose objects need nothing read beyond their type.
    template <class C>
    void add(std::string tag) {
        add<C>(std::move(tag), [](C&, ObjectReader&) {});
    }

    const Kind* find(std::string_view tag) const {
        auto it = kinds_.find(tag);
        return it == kinds_.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return kinds_.size(); }

    // Checks of rules that span several assets, run once every asset is read. A check reports
    // faults through the content's context. Adding a check under a name already used replaces
    // it, so registering a subsystem twice does not report its faults twice.
    using Check = std::function<void(Content&)>;
    void addCheck(const std::string& name, Check check) {
        for (auto& [existing, c] : checks_)
            if (existing == name) {
                c = std::move(check);
                return;
            }
        checks_.emplace_back(name, std::move(check));
    }
    const std::vector<std::pair<std::string, Check>>& checks() const { return checks_; }

private:
    std::map<std::string, Kind, std::less<>> kinds_;
    std::vector<std::pair<std::string, Check>> checks_;  // in the order added
};

}  // namespace smokestack::content
