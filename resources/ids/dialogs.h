// Resource and control ids of the dialogs subsystem.
#pragma once

// The splash window and its picture.
#define IDD_SPLASH 1231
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
