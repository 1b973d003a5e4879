/*
 * Teaches the content registry to read three kinds of screen settings. Each kind gets a name and a
 * reader that fills an object field by field; for numbers, colours and texts it passes the
 * object's present value as the fallback, so the defaults stay where the types declare them. A
 * number out of range is reported on its field and replaced, and reading goes on.
 */
#include "ui/UiKinds.h"

#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "engine/Format.h"
#include "input/InputSettings.h"
#include "ui/UiStyles.h"
#include "world/ContentReading.h"

namespace smokestack {

using content::ObjectReader;

namespace {

// A number that must be at least `minimum`; a smaller one is reported and the default kept.
float atLeast(ObjectReader& r, const char* field, float fallback, float minimum) {
    float v = r.real(field, fallback);
    // Written as >= so that a NaN, whose comparisons are false, is refused too.
    if (v >= minimum) return v;
    r.fieldError(field, eng::format("must be at least {0}", minimum));
    return fallback;
}

}  // namespace

void registerUiKinds(content::ContentRegistry& registry) {
    registry.add<InputSettings>("InputSettings", [](InputSettings& s, ObjectReader& r) {
        s.dragThreshold = atLeast(r, "dragThreshold", s.dragThreshold, 0);
        s.horizontalThreshold = atLeast(r, "horizontalThreshold", s.horizontalThreshold, 0);
        // atLeast guards only the lower end. A value of 120 passes it, is reported here and
        // becomes 30.
        if (s.horizontalThreshold > 90) {
            r.fieldError("horizontalThreshold", "an angle from 0 to 90 degrees");
            s.horizontalThreshold = 30;
        }
        s.followMouseLerp = atLeast(r, "followMouseLerp", s.followMouseLerp, 0);
    });
    registry.add<SwitchStyle>("SwitchStyle", [](SwitchStyle& s, ObjectReader& r) {
        // 0 is allowed: UISwitch then flips without a slide.
        s.duration = atLeast(r, "duration", s.duration, 0);
        s.onColor = readColor(r, "onColor", s.onColor);
        s.offColor = readColor(r, "offColor", s.offColor);
    });
    registry.add<SettingsScreenStyle>(
        "SettingsScreen", [](SettingsScreenStyle& s, ObjectReader& r) {
            s.maskColor = readColor(r, "maskColor", s.maskColor);
            s.panelColor = readColor(r, "panelColor", s.panelColor);
            s.textColor = readColor(r, "textColor", s.textColor);
            s.title = r.text("title", s.title);
            s.vibrationText = r.text("vibrationText", s.vibrationText);
            s.soundText = r.text("soundText", s.soundText);
            s.musicText = r.text("musicText", s.musicText);
            s.analyticsText = r.text("analyticsText", s.analyticsText);
            s.offText = r.text("offText", s.offText);
            s.privacyText = r.text("privacyText", s.privacyText);
            s.privacyUrl = r.text("privacyUrl", s.privacyUrl);
            // No fallback is passed; a null pointer here leaves the dialog's switches with
            // UISwitch's own defaults.
            s.switchStyle = r.object<SwitchStyle>("switch");
        });
}

}  // namespace smokestack
