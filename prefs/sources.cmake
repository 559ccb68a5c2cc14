kov_pure(PreferenceSteps.cpp)
kov_shell(PreferencesDialog.cpp LogonStartBox.cpp)
