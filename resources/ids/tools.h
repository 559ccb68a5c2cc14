// Resource and control ids of the tools subsystem.
#pragma once

// The run box ("Run Tool").
#define IDD_RUN_TOOL 1211
#define IDC_RUN_COMMAND 1342
#define IDC_RUN_BROWSE 1378

// The log-off / shut-down box ("Logoff / Shutdown"); "&Logoff" is IDOK.
#define IDD_EXIT_TOOL 1234
#define IDC_EXIT_SHUTDOWN 1005

// The system information box ("Windows NT - System Info"); "Close" is IDCANCEL.
#define IDD_SYSTEM_INFO 1205
#define IDC_INFO_PHYS_TOTAL 1308
#define IDC_INFO_PHYS_AVAIL 3003
#define IDC_INFO_PAGE_TOTAL 1311
#define IDC_INFO_PAGE_AVAIL 4040
#define IDC_INFO_VIRT_TOTAL 1312
#define IDC_INFO_VIRT_AVAIL 3004
#define IDC_INFO_COMPUTER 1310
#define IDC_INFO_USER 1313
#define IDC_INFO_CPUS 1361
#define IDC_INFO_CPU 1359

// The ASCII chart ("ASCII List"); "Close" is IDCANCEL.
#define IDD_ASCII_CHART 1229
#define IDC_ASCII_LIST 1381
#define IDC_ASCII_COPY 1383
#define IDC_ASCII_FONT 1379
