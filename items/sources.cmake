kov_pure(LaunchRules.cpp ItemMenu.cpp ShellErrorText.cpp DropRules.cpp)
