/*
 * Serves a table's text either straight from the inline field or from a file that is read once and
 * then cached.
 */
#include "persistence/CSVText.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace smokestack {

const std::string& CSVText::Text() const {
    if (file.empty()) return text;
    if (!fileRead_) {
        // Set before the read, so a failed file is logged once and not tried again by this object.
        fileRead_ = true;
        std::filesystem::path path = file;
        if (path.is_relative() && eng::Engine::hasCurrent())
            path = eng::engine().contentDir() / path;
        if (auto content = eng::files::readAllText(path))
            fileText_ = std::move(*content);
        else
            eng::log::error("CSV table " + name + ": cannot read " + path.string());
    }
    return fileText_;
}

}  // namespace smokestack
