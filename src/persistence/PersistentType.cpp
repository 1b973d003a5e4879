/*
 * Keeps a list of texts in one preferences string, joined on write and split again on read, with
 * edits made on the cached list and stored whole.
 */
#include "persistence/PersistentType.h"

#include <algorithm>

namespace smokestack {

void PersistentListString::Serialize(const std::shared_ptr<List>& v) {
    std::string joined;
    if (v) {
        for (std::size_t i = 0; i < v->size(); ++i) {
            if (i) joined.push_back(';');
            joined += (*v)[i];
        }
    }
    eng::prefs().setString(key(), joined);
}

std::shared_ptr<PersistentListString::List> PersistentListString::Deserialize() {
    if (!eng::prefs().hasKey(key())) return initialValue;
    auto out = std::make_shared<List>();
    std::string text = eng::prefs().getString(key());
    std::size_t start = 0;
    // For "a;b" (size 3) `start` goes 0, 2, 4 and the loop ends; in "a;;b" the empty piece at 2 is
    // skipped.
    while (start <= text.size()) {
        std::size_t semi = text.find(';', start);
        if (semi == std::string::npos) semi = text.size();
        if (semi > start) out->push_back(text.substr(start, semi - start));
        start = semi + 1;
    }
    return out;
}

void PersistentListString::Add(const std::string& item) {
    auto list = value();
    list->push_back(item);
    SetValue(list);
}

void PersistentListString::Remove(const std::string& item) {
    auto list = value();
    // Removes the first equal text only; later duplicates stay.
    auto it = std::find(list->begin(), list->end(), item);
    if (it != list->end()) list->erase(it);
    SetValue(list);
}

}  // namespace smokestack
