#pragma once

#include <map>
#include <memory>

#include "persistence/CSVReader.h"
#include "persistence/CSVText.h"

namespace smokestack {

// The process-wide cache of parsed tables: each table is parsed on first use and kept for the
// run (tables are read-only).
class CSVManager {
public:
    // Keyed by the table asset, which the cache keeps alive.
    static inline std::map<std::shared_ptr<const CSVText>, CSVTable> filesData;

    // The table's rows; no table reads as no rows.
    static const CSVTable& GetData(const std::shared_ptr<const CSVText>& table);
    // Forgets every parsed table (tests).
    static void Clear() { filesData.clear(); }
};

}  // namespace smokestack
