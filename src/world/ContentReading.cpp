/*
 * Reads a colour from a content field, giving the fallback silently when the field is missing or
 * null and with a reported field error when it is malformed.
 */
#include "world/ContentReading.h"

namespace smokestack {

using content::Json;

eng::Color readColor(content::ObjectReader& r, std::string_view field, eng::Color fallback) {
    const content::Json* j = r.raw(field);
    if (!j || j->is_null()) return fallback;
    if (j->is_string()) {
        eng::Color c;
        const std::string text = j->get<std::string>();
        if (eng::Color::parseHex(text.c_str(), c)) return c;
        r.fieldError(field,
                     "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        return fallback;
    }
    if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
        // Alpha starts at 1, so the list [1, 0.5, 0] gives the opaque colour {1, 0.5, 0, 1}.
        float parts[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j->size(); ++i) {
            const Json& part = (*j)[i];
            // The range test is written as a negation so that NaN is turned down too.
            if (!part.is_number() || !(part.get<double>() >= 0 && part.get<double>() <= 1)) {
                r.fieldError(field, "colour parts are numbers from 0 to 1");
                return fallback;
            }
            parts[i] = (*j)[i].get<float>();
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    r.fieldError(field, "expected a colour \"#RRGGBB\" or a list [r, g, b, a]");
    return fallback;
}

}  // namespace smokestack
