kov_pure(HotKeyCapture.cpp AltGrCheck.cpp)
