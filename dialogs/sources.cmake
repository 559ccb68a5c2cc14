kov_pure(DialogTemplate.cpp TabRows.cpp TabKeys.cpp TabPicture.cpp IconCacheFile.cpp)
kov_shell(PageManager.cpp TabStrip.cpp TabbedDialog.cpp IconCache.cpp)
kov_shell(SplashWindow.cpp)
