// Resource and control ids of the disk tools.
#pragma once

// "Choose A Drive": the list of drives.
#define IDD_CHOOSE_DRIVE 1504
#define IDC_DRIVE_LIST 1376

// The disk information dialog's frame, and the controls of its one page "DISKINFO".
#define IDD_DISK_INFO 1505
#define IDC_DISK_CHART 1620
#define IDC_DISK_DRIVE 1621
#define IDC_DISK_TOTAL 1622
#define IDC_DISK_FREE 1623
#define IDC_DISK_SECTOR 1624
