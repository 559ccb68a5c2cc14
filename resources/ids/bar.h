// Resource and control ids of the bar subsystem.
#pragma once

// The bar window: with the program's own half-height caption, or with the standard caption.
#define IDD_BAR_HALF_CAPTION 1200
#define IDD_BAR_FULL_CAPTION 1223

// The fake system menu of the bar ("FakeSysMenu") and the commands the bar handles.
#define IDM_BAR_MOVE 40013
#define IDM_BAR_CLOSE 40014
#define IDM_BAR_NEW_GROUP 40017
#define IDM_BAR_ABOUT 40018
#define IDM_BAR_PREFERENCES 40019
#define IDM_BAR_NEW_ITEM 40020
#define IDM_BAR_MOVE_ITEM 40021
#define IDM_BAR_TAG_ALONG 40022
#define IDM_BAR_ASCII_CHART 40023
#define IDM_BAR_HELP_KEY 40028
#define IDM_BAR_GOTO_GROUP 40030
#define IDM_BAR_IMPORT 40031
#define IDM_BAR_EXPORT 40032
#define IDM_BAR_HELP 40034
#define IDM_BAR_DISK_INFO 40036

// The bar's own entries: the find box.
#define IDM_BAR_FIND 40070

// The bar's own entries: the backup of everything in one file, and its restore.
#define IDM_BAR_SAVE_BACKUP 40071
#define IDM_BAR_RESTORE_BACKUP 40072

// The item popup menu ("ICON_MENU"); "Move..." shares the bar's command.
#define IDM_ITEM_DELETE 40010
#define IDM_ITEM_LAUNCH_WITH_PARAMETERS 40012
#define IDM_ITEM_LAUNCH_MINIMIZED 40015
#define IDM_ITEM_LAUNCH 40016
#define IDM_ITEM_PROPERTIES 40029

// Texts of the string table.
#define IDS_NEEDS_EXTENSION 2
#define IDS_MAIN_TAB_NOTICE 36
#define IDS_ABOUT_NOTICE 47
#define IDS_ABOUT_PRODUCT 1043
