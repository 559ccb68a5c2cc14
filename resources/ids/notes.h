// Resource and control ids of the notes subsystem.
#pragma once

// The edit field that fills every note.
#define IDC_NOTE_EDIT 999

// Commands of the note menu and its keys.
#define IDM_NOTE_OPEN 40008
#define IDM_NOTE_SAVE 40002
#define IDM_NOTE_SAVE_AS 40007
#define IDM_NOTE_EXIT 1017
#define IDM_NOTE_UNDO 40009
#define IDM_NOTE_COPY 1019
#define IDM_NOTE_CUT 1021
#define IDM_NOTE_PASTE 1022
#define IDM_NOTE_SET_TITLE 40035
#define IDM_NOTE_FONTS 40001
#define IDM_NOTE_INFO 40003
#define IDM_NOTE_ARRANGE_ALL 40004
#define IDM_NOTE_MINIMIZE_ALL 40024
#define IDM_NOTE_RESTORE_ALL 40025
#define IDM_NOTE_CLOSE_ALL 40006

// The "Note Information" dialog.
#define IDD_NOTE_INFO 1212
#define IDC_NOTE_COUNT 1355
#define IDC_NOTE_FONT 1353
#define IDC_NOTE_ARRANGE_ALL 1357
#define IDC_NOTE_CLOSE_ALL 1006
#define IDC_NOTE_RESTORE_ALL 1009
#define IDC_NOTE_MINIMIZE_ALL 1011
