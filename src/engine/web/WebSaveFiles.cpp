/*
 * Moves files between the page's in-memory file system and the player through browser downloads
 * and the file picker. Picking is asynchronous: pickFile stores the destination and callback, the
 * script writes the chosen bytes to that destination, and smokestack_file_picked then hands the
 * path to the callback.
 */
#include "engine/web/WebSaveFiles.h"

#include <emscripten.h>

#include <string>
#include <utility>

namespace eng::web {

struct PendingPick {
    std::filesystem::path into;
    std::function<void(const std::filesystem::path&)> done;
};

// The single slot shared by pickFile and smokestack_file_picked. After a cancel it stays filled
// until the next pick overwrites it.
PendingPick& pending() {
    static PendingPick pick;
    return pick;
}

namespace {

// A link to the file's bytes, clicked at once (the player's tap a frame ago lets the page).
EM_JS(void, downloadFile, (const char* path, const char* name), {
    var bytes = FS.readFile(UTF8ToString(path));
    var url = URL.createObjectURL(new Blob([bytes], {
        type:
            "application/octet-stream"
    }));
    var link = document.createElement("a");
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(url); }, 10000);
});

// The path is decoded into a script string at once because onchange runs long after the C string
// may be gone.
EM_JS(void, openPicker, (const char* into), {
    var target = UTF8ToString(into);
    var input = document.createElement("input");
    input.type = "file";
    input.accept = ".smokesave,application/json";
    input.onchange = function() {
        var file = input.files && input.files[0];
        if (!file) return;
        file.arrayBuffer().then(function(buffer) {
            FS.writeFile(target, new Uint8Array(buffer));
            Module.ccall("smokestack_file_picked", null, [], []);
        });
    };
    input.click();
});

}  // namespace

void offerDownload(const std::filesystem::path& file) {
    downloadFile(file.c_str(), file.filename().c_str());
}

void pickFile(const std::filesystem::path& into,
              std::function<void(const std::filesystem::path&)> done) {
    pending() = {into, std::move(done)};
    openPicker(into.c_str());
}

}  // namespace eng::web

// Called by the page once the picked file is in the page's file system.
extern "C" EMSCRIPTEN_KEEPALIVE void smokestack_file_picked() {
    // The slot is emptied before the callback runs, so a callback that calls pickFile again does
    // not lose its new request. With nothing pending, done is empty and the call does nothing.
    eng::web::PendingPick pick = std::move(eng::web::pending());
    eng::web::pending() = {};
    if (pick.done) pick.done(pick.into);
}
