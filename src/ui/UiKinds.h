#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}

// Registers the content kinds of the screen side: "InputSettings" (gesture tuning),
// "SwitchStyle" (the on/off switches' slide time and colours) and "SettingsScreen" (the
// settings dialog's colours, texts, privacy link and switch style).
void registerUiKinds(content::ContentRegistry& registry);

}  // namespace smokestack
