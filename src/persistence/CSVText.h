#pragma once

#include <string>

#include "engine/Asset.h"

namespace smokestack {

// A tuning table shipped with the game's data: its text written inline, or a file of the
// content folder.
class CSVText : public Asset {
public:
    std::string text;  // the table itself, when written inline
    // Path of the table's file relative to the content folder (absolute paths are taken as
    // they are); empty when the text is inline.
    std::string file;

    // The table's text. A file is read on first use, from the running engine's content folder;
    // a file that cannot be read logs an error and reads as an empty table.
    const std::string& Text() const;

private:
    mutable bool fileRead_ = false;
    mutable std::string fileText_;
};

}  // namespace smokestack
