// A stored font setting as the system's font description, and back.
#pragma once
#include <windows.h>

#include "app/Settings.h"

namespace app {

// The description fonts are made from at `dpi` (proof quality); `escapement` turns the text (900:
// upwards). The setting keeps the height at 96 DPI, so the font has the same points at any DPI.
LOGFONTA LogFontOf(const FontSetting& font, int escapement = 0, int dpi = 96);
// What a font dialog chose at `dpi`, as the setting stores it (the face cut to what the setting keeps).
FontSetting FontSettingOf(const LOGFONTA& font, int dpi = 96);

}  // namespace app
