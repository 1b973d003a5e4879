#pragma once

#include <string>
#include <vector>

namespace smokestack::content {

// One fault in authored content: where it is (file, path of fields inside the file's JSON) and
// what is wrong.
struct ContentError {
    std::string file;
    std::string path;  // e.g. GlobalSpeed.baseMultipliers[1]
    std::string message;

    std::string toString() const;
};

using ContentErrors = std::vector<ContentError>;

}  // namespace smokestack::content
