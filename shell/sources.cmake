kov_pure(HelpTarget.cpp)
kov_shell(Palette.cpp HelpRouter.cpp)
kov_shell(FakeSysMenu.cpp)
