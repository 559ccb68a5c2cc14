// Resource and control ids of the dialogs subsystem.
#pragma once

// The splash window's picture.
#define IDB_SPLASH_NAME "SPLASH32"

// The group box in every tabbed dialog's frame template that marks the page area.
#define IDC_PAGE_AREA 1385

// The item properties dialog: its frame and the controls of its three pages.
#define IDD_ITEM_PROPERTIES 1232
#define IDC_ITEM_HELP 3
#define IDC_APP_PATH 1300
#define IDC_APP_BROWSE 1618
#define IDC_APP_DIRECTORY 1301
#define IDC_APP_PARAMETERS 1304
#define IDC_APP_TITLE 1307
#define IDC_APP_KEY 1309
#define IDC_ICON_LIST 1605
#define IDC_ICON_CHOSEN 1601
#define IDC_ICON_PATH 1603
#define IDC_ICON_BROWSE 1602
#define IDC_ALL_GROUPS 1606
#define IDC_PROMPT_PARAMETERS 1607
#define IDC_HIDE_GROUP_TAB 1608
#define IDC_RUN_NORMAL 1360
#define IDC_RUN_MINIMIZED 1363
#define IDC_RUN_MAXIMIZED 1365

// The preferences dialog: its frame, the commands of the frame and the controls of its twelve pages
// (all pages' controls live in the one dialog, so no two share an id).
#define IDD_PREFERENCES 1233
#define IDC_PREF_HELP 1004
// General
#define IDC_PREF_WINDOWS_SHELL 1394
#define IDC_PREF_TOP_MOST 1396
#define IDC_PREF_CUSTOM_MINIMIZE 1397
#define IDC_PREF_SINGLE_LCLICK 1398
#define IDC_PREF_SINGLE_RCLICK 1399
#define IDC_PREF_CONFIRM_EXIT 1619
#define IDC_PREF_RETURN_TO_TOP 1625
#define IDC_PREF_DCLICK_GROUP 1436
#define IDC_PREF_MINIMIZE_WIN 1400
#define IDC_PREF_HALF_CAPTION 1403
#define IDC_PREF_HIDE_GROUPS 1609
#define IDC_PREF_AUTO_HIDE 1610
#define IDC_PREF_DISABLE_ICACHE 1612
#define IDC_PREF_NOTE_FIRST_LINE 1620
// Time & Date
#define IDC_PREF_DATE_AMERICAN 1386
#define IDC_PREF_DATE_CANADIAN 1387
#define IDC_PREF_DATE_TEXT 1388
#define IDC_PREF_24_HOUR 1389
// Titles & Tabs
#define IDC_PREF_SHOW_TITLES 1428
#define IDC_PREF_FOLDER_TABS 1429
#define IDC_PREF_MAIN_GROUP 1437
// Show Tools
#define IDC_PREF_CLOCK_TOOL 1414
#define IDC_PREF_RES_TOOL 1416
#define IDC_PREF_MEMORY_TOOL 1417
#define IDC_PREF_PERF_TOOL 1422
#define IDC_PREF_CONFIG_TOOL 1435
#define IDC_PREF_RUN_TOOL 1418
#define IDC_PREF_NOTE_TOOL 1419
#define IDC_PREF_EXIT_TOOL 1420
#define IDC_PREF_PRINT_TOOL 1426
#define IDC_PREF_NEW_DRIVE 1621
// Tool Display
#define IDC_PREF_RES_GRAPH 1412
#define IDC_PREF_MEM_GRAPH 1413
#define IDC_PREF_PERF_GRAPH 1415
// HotKey
#define IDC_PREF_EDIT_HOTKEY 1380
// Fonts
#define IDC_PREF_LARGE_FONT 1390
#define IDC_PREF_SMALL_FONT 1392
#define IDC_PREF_TITLE_FONT 1391
#define IDC_PREF_NOTES_FONT 1393
#define IDC_PREF_TAB_FONT 1395
// Chimes
#define IDC_PREF_CHIME_HOUR 1421
#define IDC_PREF_CHIME_HALF 1423
#define IDC_PREF_CHIME_QUARTER 1424
// Warnings
#define IDC_PREF_MEM_WARNING 1425
#define IDC_PREF_RES_WARNING 1427
// Sounds: choose, clear, the read-only edit
#define IDC_PREF_CHIME_SOUND 1402
#define IDC_PREF_CHIME_CLEAR 1404
#define IDC_PREF_CHIME_FILE 1405
#define IDC_PREF_ALARM_SOUND 1406
#define IDC_PREF_ALARM_CLEAR 1407
#define IDC_PREF_ALARM_FILE 1408
#define IDC_PREF_RUN_SOUND 1409
#define IDC_PREF_RUN_CLEAR 1410
#define IDC_PREF_RUN_FILE 1411
// Sizing
#define IDC_PREF_SIZE_VERTICAL 1600
#define IDC_PREF_SIZE_HORIZONTAL 1602
#define IDC_PREF_SIZE_NONE 1601
#define IDC_PREF_ICON_16 1613
#define IDC_PREF_ICON_24 1614
#define IDC_PREF_ICON_32 1615
// Large icons (high DPI)
#define IDC_PREF_ICON_48 1616
// Directories
#define IDC_PREF_DATA_PATH 1372

// Start at log-on (General page): the check box and the two lines under it that name another copy.
#define IDC_PREF_LOGON_START 1680
#define IDC_PREF_LOGON_NOTE 1681
#define IDC_PREF_LOGON_OTHER 1682
