#pragma once

namespace smokestack::content {
class ContentRegistry;
}

namespace smokestack {

// Content kinds of the save records and tuning tables: ABValue, ResetProgress, CSVText,
// CSVValue, CSVValueList and CSVString.
void registerPersistenceKinds(content::ContentRegistry& registry);

}  // namespace smokestack
