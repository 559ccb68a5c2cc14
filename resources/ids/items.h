// Resource and control ids of the items subsystem.
#pragma once

// The one-line text prompt ("Run"): parameters for a launch, a note's title, a group's name.
#define IDD_TEXT_PROMPT 1225
#define IDC_PROMPT_TEXT 1304

// Cursors of the button move drag.
#define IDC_MOVE_DROP 1234
#define IDC_MOVE_NO_DROP 1431

// Texts of the shell error message.
#define IDS_ERR_MEMORY 25
#define IDS_ERR_NOT_FOUND 26
#define IDS_ERR_PATH 27
#define IDS_ERR_RUNNING 28
#define IDS_ERR_COMPONENT 29
#define IDS_ERR_EXTENSIONS 30
#define IDS_ERR_VERSION 31
#define IDS_ERR_UNKNOWN 32
#define IDS_ERR_ASSOCIATION 33
#define IDS_ERR_NO_NAME 34

// The group dialogs: "Go To..." and "Move To...".
#define IDD_GOTO_GROUP 1227
#define IDD_MOVE_TO_GROUP 1224
#define IDC_GROUP_LIST 1382
#define IDC_MOVE_ITEM_TITLE 1384

// The RUN tool's message for a command with an open quote.
#define IDS_RUN_TOOL_ERROR 37

// The find box: typing narrows the items of every group.
#define IDD_FIND_BOX 1470
#define IDC_FIND_TEXT 1471
#define IDC_FIND_LIST 1472
