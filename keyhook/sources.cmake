# KOVKH32.DLL. The hot-key test it runs (HotKeyMatch.h) is header-only, so the DLL inlines it and
# the native unit tests and benchmark use the same code.
kov_keyhook(KeyHookLibrary.cpp)
