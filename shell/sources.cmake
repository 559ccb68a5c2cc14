kov_shell(Palette.cpp)
kov_shell(FakeSysMenu.cpp)
