kov_pure(BarLayout.cpp TabGeometry.cpp BarFrame.cpp DpiScale.cpp)
kov_shell(BarWindow.cpp Monitors.cpp Dpi.cpp)
kov_shell(FakeSysMenu.cpp CaptionPainter.cpp TabPainter.cpp BarDrop.cpp AboutBox.cpp)
