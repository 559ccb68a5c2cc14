kov_pure(BarItem.cpp ItemLine.cpp Settings.cpp SettingsStore.cpp GroupModel.cpp FirstRun.cpp)
kov_shell(BarApp.cpp)
kov_main(Main.cpp)
