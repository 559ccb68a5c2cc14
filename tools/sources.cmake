kov_pure(RunHistory.cpp AsciiLines.cpp SystemInfoText.cpp)
kov_shell(RunDialog.cpp ExitDialog.cpp NtInfoDialog.cpp AsciiChart.cpp)
