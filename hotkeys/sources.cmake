kov_pure(HotKeyCapture.cpp AltGrCheck.cpp)
kov_shell(HotKeyHook.cpp HotKeyEditor.cpp SystemKeyboardLayouts.cpp)
