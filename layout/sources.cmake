kov_pure(BarLayout.cpp TabGeometry.cpp BarFrame.cpp DpiScale.cpp)
kov_shell(Monitors.cpp Dpi.cpp)
