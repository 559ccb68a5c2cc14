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

// The performance tool's configuration dialog.
#define IDD_PERF_CONFIG 133
#define IDC_PERF_USAGE 1046
#define IDC_PERF_THROTTLE 1047
#define IDC_PERF_PERIOD 1048
#define IDC_PERF_NUMERICAL 1049
#define IDC_PERF_GRAPH 1050
#define IDC_PERF_ALL_GROUPS 5040
#define IDC_PERF_HELP 3

// The box that reports a failed read of the performance data.
#define IDD_PERF_ERROR 101
#define IDC_PERF_ERROR_TEXT 1000
#define IDC_PERF_ERROR_HELP 1001
#define IDS_PERF_ERROR 1041

// "Working...", shown while a long operation runs.
#define IDD_WORKING 1503
