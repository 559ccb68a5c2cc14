kov_pure(LaunchRules.cpp ItemMenu.cpp ShellErrorText.cpp DropRules.cpp ButtonPaint.cpp MoveDrag.cpp CommandHook.cpp AppKeyRules.cpp)
kov_shell(ItemButton.cpp AppKeyHook.cpp)
kov_shell(Launcher.cpp ShellError.cpp TextPromptDialog.cpp BarCommands.cpp ButtonPainter.cpp ItemPopup.cpp ButtonDrop.cpp MoveDragLoop.cpp)
