/*
 * Gives the record code its access to the lots and to the preferences store. The template read()
 * in the header looks a text up with storedText, parses it, and reports a failure through
 * logUnreadable.
 */
#include "world/records/StoredRecord.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

namespace smokestack::stored_record {

const std::vector<eng::Ref<Lot>>& lots() {
    static const std::vector<eng::Ref<Lot>> none;
    LotsContainer* container = LotsContainer::instance();
    return container ? container->Lots() : none;
}

Factory* builtFactory(const Lot* lot) {
    return lot && lot->hasFactory ? lot->GetFactory() : nullptr;
}

void write(std::string_view key, const std::string& text) {
    eng::PrefsStore& prefs = eng::prefs();
    prefs.setString(key, text);
    prefs.flush();
}

const std::string* storedText(std::string_view key) {
    eng::PrefsStore& prefs = eng::prefs();
    if (!prefs.hasKey(key)) return nullptr;
    static const std::string notText;
    // A key whose value is not text must still give a non-null result: read() takes null as
    // "nothing stored" and would skip the parser and the log entry.
    const std::string* text = prefs.findString(key);
    return text ? text : &notText;
}

void logUnreadable(std::string_view key, const std::string& why, const std::string& text) {
    eng::log::errorf(
        "The stored {0} record cannot be read ({1}): a fresh one replaces it. "
        "Stored text: {2}",
        key, why, text);
}

}  // namespace smokestack::stored_record
