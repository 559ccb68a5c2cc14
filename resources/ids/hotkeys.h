// Resource and control ids of the hotkeys subsystem.
#pragma once

// The hot-key editor.
#define IDD_HOTKEYEDITBOX "HOTKEYEDITBOX"
#define IDC_HOTKEY_FIELD 1013
#define IDC_HOTKEY_INSTALL 1015
