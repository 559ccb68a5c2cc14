// Resource and control ids of the app subsystem.
#pragma once

// The "Data Path" dialog: where the notes and the icon cache are kept.
#define IDD_DATA_PATH 1219
#define IDC_DATA_PATH 1372
#define IDC_DATA_PATH_TEXT 1373

// Texts of the string table.
#define IDS_CTL3D_WARNING 35
#define IDS_IMPORT_QUESTION 45
#define IDS_CONFIRM_EXIT 48
#define IDS_READ_INTRO 49
#define IDS_SETTINGS_NOT_FOUND 1042
