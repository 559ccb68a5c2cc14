// Ids of the demonstration tabbed dialog, a test-only range.
#pragma once

#define IDD_DEMO_FRAME 9101
#define IDC_DEMO_CHECK 9111
#define IDC_DEMO_EDIT 9112
#define IDC_DEMO_LABEL 9113
#define IDC_DEMO_LIST 9121
#define IDC_DEMO_SCROLL 9122
#define IDC_DEMO_COMBO 9123
#define IDC_DEMO_SWATCH 9131
#define IDC_DEMO_BUTTON 9132
