kov_pure(RunHistory.cpp AsciiLines.cpp SystemInfoText.cpp)
kov_shell(RunDialog.cpp ExitDialog.cpp NtInfoDialog.cpp AsciiChart.cpp)
kov_pure(DriveText.cpp DiskQueryGate.cpp)
kov_shell(DiskQuery.cpp DriveTool.cpp ChooseDriveDialog.cpp DiskInfoDialog.cpp)
