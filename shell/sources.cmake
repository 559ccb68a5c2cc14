kov_shell(Palette.cpp)
