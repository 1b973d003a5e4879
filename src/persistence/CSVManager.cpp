/*
 * Hands out references into a map keyed by asset pointer; later insertions leave them valid, but
 * Clear does not.
 */
#include "persistence/CSVManager.h"

namespace smokestack {

const CSVTable& CSVManager::GetData(const std::shared_ptr<const CSVText>& table) {
    static const CSVTable empty;
    if (!table) return empty;
    auto it = filesData.find(table);
    if (it == filesData.end()) it = filesData.emplace(table, CSVReader::Read(table->Text())).first;
    return it->second;
}

}  // namespace smokestack
