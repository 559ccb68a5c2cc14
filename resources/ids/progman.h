// Resource and control ids of the progman subsystem.
#pragma once

// "Program Manager Import": Program Manager's groups and the items of the selected one.
#define IDD_PROGMAN_IMPORT 1502
#define IDC_IMPORT_GROUPS 1376
#define IDC_IMPORT_ITEMS 1377
#define IDC_IMPORT_GROUP 1378
#define IDC_IMPORT_ITEM 1379
#define IDC_IMPORT_HELP 3

// Texts of the export.
#define IDS_EXPORT_ABORTED 41
#define IDS_EXPORT_QUESTION 43
#define IDS_EXPORT_QUESTION_END 44
