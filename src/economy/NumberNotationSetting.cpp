/*
 * Keeps the chosen notation in the preferences store and carries it to the formatter, whose static
 * setting is what amounts are written with, so a stored choice has no effect on the text until it
 * is applied.
 */
#include "economy/NumberNotationSetting.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"

namespace smokestack {

NumberNotation NumberNotationSetting::stored() {
    const int value = eng::prefs().getInt(keys::kNumberNotation, 0);
    switch (value) {
        case static_cast<int>(NumberNotation::Scientific):
            return NumberNotation::Scientific;
        case static_cast<int>(NumberNotation::Engineering):
            return NumberNotation::Engineering;
        default:
            return NumberNotation::Suffixes;
    }
}

void NumberNotationSetting::choose(NumberNotation notation) {
    eng::prefs().setInt(keys::kNumberNotation, static_cast<int>(notation));
    NumberFormatter::SetNotation(notation);
    eng::log::infof("Number notation {0}", static_cast<int>(notation));
}

void NumberNotationSetting::apply() {
    NumberFormatter::SetNotation(stored());
}

std::string NumberNotationSetting::sample(NumberNotation notation) {
    // Assigned directly instead of through SetNotation, so notationVersion stays put and views
    // comparing it do not rewrite their texts for a mere preview. The current notation must be put
    // back before returning.
    const NumberNotation current = NumberFormatter::notation;
    NumberFormatter::notation = notation;
    std::string text = NumberFormatter::FormatBigAmount(123456789);
    NumberFormatter::notation = current;
    return text;
}

}  // namespace smokestack
