// Every resource and control id of the program. Each subsystem keeps its ids in ids/<subsystem>.h.
#pragma once

// Icons shared by the bar and its tools.
#define IDI_PROGRAM 2
#define IDI_TOOLS 1208
#define IDI_KOVRUN 1090
#define IDI_KOVNOTE 1433
#define IDI_KOVEXIT 1213
#define IDI_KOVGROUP 1001
#define IDI_KOVPRINT 1226
#define IDI_KOVCONFIG 1500
#define IDI_NOTEWINDOW 1434
#define IDI_DEFAULTICON_NAME "DEFAULTICON"

// The string table's product name.
#define IDS_PRODUCT 1

#include "ids/app.h"
#include "ids/bar.h"
#include "ids/items.h"
#include "ids/tools.h"
#include "ids/disks.h"
#include "ids/notes.h"
#include "ids/hotkeys.h"
#include "ids/dialogs.h"
#include "ids/progman.h"
#include "ids/help.h"
