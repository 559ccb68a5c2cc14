// Resource and control ids of the dialogs subsystem.
#pragma once

// The group box in every tabbed dialog's frame template that marks the page area.
#define IDC_PAGE_AREA 1385
