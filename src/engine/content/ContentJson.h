#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/ObjectReader.h"

namespace smokestack::content {

// Reads the JSON text of a content file: one object of asset name -> definition. The assets are
// kept in written order (a name written twice is the loader's to report) without the cost of
// looking each name up among those before it, so a file of any size reads in time that grows
// with its length. Inside a definition, objects and lists may be nested at most kMaxNesting
// levels (the readers of content, and the values made from it, go down one level at a time),
// a field may be written once per object, and every number must fit a double.
class ContentJson {
public:
    static constexpr int kMaxNesting = 64;  // the file's own object counts as the first level

    struct Result {
        std::vector<std::pair<std::string, Json>> assets;
        std::string errorPath;  // where the fault is (e.g. Speed.baseMultipliers[0]); may be empty
        std::string error;      // empty when the file was read

        bool ok() const { return error.empty(); }
    };

    static Result read(const std::string& text);
};

}  // namespace smokestack::content
