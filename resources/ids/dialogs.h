// Resource and control ids of the dialogs subsystem.
#pragma once

// The splash window and its picture.
#define IDD_SPLASH 1231
#define IDB_SPLASH_NAME "SPLASH32"

// The group box in every tabbed dialog's frame template that marks the page area.
#define IDC_PAGE_AREA 1385
