#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "persistence/SaveData.h"

namespace smokestack {

// What may be done with one record's file this run.
struct RecordFile {
    bool mayWrite = true;  // false: it could not be read (or copied), or no store is kept
    bool failing = false;  // the last write failed (said once until one succeeds)
};

// Keeps the two JSON records of the data folder: "Save.Data" (settings and counters) and
// "AB.Data" (remote configuration). Loads them when created, writes both back whenever either
// record changes (tested once a frame against copies of the records last written, without
// writing their text), and hands the remote record out as a name-to-value map.
//
// All state is static: one copy for the run, readable before the component exists (defaults).
// Other code reads and writes the record fields directly; the per-frame test persists them.
// With an empty data folder the records live in memory only (no file is read or written).
class DataManager : public eng::Component {
public:
    static inline SaveData saveData;
    static inline ABData abData;
    static inline SessionData sessionData;       // never saved
    static inline std::string filePathSaveData;  // data folder + "/Save.Data" (empty: no files)
    static inline std::string filePathABData;    // data folder + "/AB.Data" (empty: no files)
    static inline std::string jsonSaveData;      // text last written (or meant to be) for saveData
    static inline std::string jsonABData;        // text last written for abData, or last set
    static inline std::optional<SaveData> savedSaveData;  // saveData when jsonSaveData was made
    static inline std::optional<ABData> savedABData;      // abData when jsonABData was made
    static inline int showFingerTap = 0;    // 1 while the first-launch tapping hint is to be shown
    static inline long fileWriteCount = 0;  // files written so far (diagnostics and tests)
    // setABData ran since the last Save(): the next frame writes the files even when the map's
    // text is the record's own.
    static inline bool abDataSet = false;
    static inline RecordFile saveFile;
    static inline RecordFile abFile;

    // Sets the paths, loads both files, then checks the first-launch hint.
    void Awake() override;
    // The first part of Awake without a scene: the engine's data folder's two files, loaded.
    static void Open();
    // Writes both files when either record's text would differ from the one last kept.
    void Update() override;

    // Reads both files into new records, then Save(). (The remote values arrive later, from the
    // ad service: see RemoteConfiguration.)
    // A file that does not read as a record keeps the current record: its text is kept as a bad
    // copy of its own ("<file>.<UTC time>.bad") before it is written over; a file whose text
    // cannot be read at all (no permission, a folder in its place) is never written over.
    static void Load();
    static void CheckTutorial();
    // Writes both records (whole files replaced atomically); the kept texts are updated first.
    static void Save();
    // The remote record as an ordered object of field name to value (field order), or none when
    // jsonABData is not a JSON object.
    static std::optional<nlohmann::ordered_json> getABDictionary();
    // Replaces the remote record with one read from `map` (an object of field names to values;
    // members it lacks take the defaults). The next frame's test writes the files. A map that
    // cannot be read as a record logs an error and leaves abData as it was.
    static void setABData(const nlohmann::ordered_json& map);
    // Maintenance: erases the preferences store and deletes both files.
    static void Delete();

    // Back to the static defaults (tests, and a fresh start inside one process).
    static void ResetStatics();
};

}  // namespace smokestack
