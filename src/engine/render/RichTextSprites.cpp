/*
 * One process-wide table maps a sheet name and index to a shared sprite, and one mutex guards its
 * reads and writes.
 */
#include "engine/render/RichTextSprites.h"

#include <map>
#include <mutex>
#include <utility>

namespace eng {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::pair<std::string, int>, SpritePtr> sprites;  // ("", N): default sheet
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void RichTextSprites::setDefault(int index, SpritePtr sprite) {
    setNamed("", std::move(sprite), index);
}

void RichTextSprites::setNamed(const std::string& sheet, SpritePtr sprite, int index) {
    std::lock_guard lock(registry().mutex);
    // Setting the same sheet and index again replaces the earlier sprite.
    registry().sprites[{sheet, index}] = std::move(sprite);
}

SpritePtr RichTextSprites::find(const std::string& sheet, int index) {
    std::lock_guard lock(registry().mutex);
    auto it = registry().sprites.find({sheet, index});
    // The pointer is copied under the lock, so the caller's sprite outlives a later clear.
    return it == registry().sprites.end() ? nullptr : it->second;
}

void RichTextSprites::clear() {
    std::lock_guard lock(registry().mutex);
    registry().sprites.clear();
}

}  // namespace eng
