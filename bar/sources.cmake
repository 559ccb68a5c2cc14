kov_pure(BarLayout.cpp TabGeometry.cpp BarFrame.cpp)
