// A stored font setting as the system's font description, and back.
#pragma once
#include <windows.h>

#include "app/Settings.h"

namespace app {

// The description fonts are made from (proof quality); `escapement` turns the text (900: upwards).
LOGFONTA LogFontOf(const FontSetting& font, int escapement = 0);
// What a font dialog chose, as the setting stores it (the face cut to what the setting keeps).
FontSetting FontSettingOf(const LOGFONTA& font);

}  // namespace app
