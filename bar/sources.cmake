kov_pure(BarLayout.cpp TabGeometry.cpp BarFrame.cpp)
kov_shell(BarWindow.cpp)
