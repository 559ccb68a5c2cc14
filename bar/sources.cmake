kov_shell(BarWindow.cpp BarCommands.cpp)
kov_shell(CaptionPainter.cpp TabPainter.cpp BarDrop.cpp AboutBox.cpp)
