kov_pure(BarItem.cpp ItemLine.cpp Settings.cpp SettingsStore.cpp GroupModel.cpp FirstRun.cpp StartupRules.cpp HelpTarget.cpp)
kov_shell(LogFonts.cpp)
kov_shell(BarApp.cpp RegistryStore.cpp DataPathDialog.cpp Help.cpp)
kov_main(Main.cpp DelayedImports.cpp)
