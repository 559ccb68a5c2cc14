kov_pure(DialogTemplate.cpp TabRows.cpp TabKeys.cpp TabPicture.cpp)
kov_shell(PageManager.cpp TabStrip.cpp TabbedDialog.cpp TextPromptDialog.cpp)
