kov_pure(PreferenceSteps.cpp)
kov_shell(PreferencesDialog.cpp LogonStartBox.cpp)
kov_shell(DataPathDialog.cpp LogonRunValue.cpp)
