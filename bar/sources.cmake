kov_shell(BarWindow.cpp)
kov_shell(CaptionPainter.cpp TabPainter.cpp BarDrop.cpp AboutBox.cpp)
