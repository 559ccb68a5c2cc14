# Cross build: the two deliverables and the Wine test suite.
enable_language(RC)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 STRICT NOMINMAX WIN32_LEAN_AND_MEAN)
set(KOV_STATIC -static -static-libgcc -static-libstdc++)
set(KOV_SYSLIBS user32 gdi32 comdlg32 shell32 advapi32 winmm kernel32)

get_property(KOV_KEYHOOK_SOURCES GLOBAL PROPERTY KOV_KEYHOOK)

# KOVKH32.DLL: __stdcall exports under plain names; dlltool makes an import library that links
# callers against those plain names.
set(KOV_KH_DEF ${CMAKE_SOURCE_DIR}/keyhook/KOVKH32.def)
set(KOV_KH_RC ${CMAKE_SOURCE_DIR}/keyhook/KOVKH32.rc)
set_source_files_properties(${KOV_KH_RC} PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/resources
                            OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/resources/version.rc)
add_library(KOVKH32 SHARED ${KOV_KEYHOOK_SOURCES} ${KOV_KH_DEF} ${KOV_KH_RC})
set_target_properties(KOVKH32 PROPERTIES PREFIX "" OUTPUT_NAME KOVKH32 SUFFIX ".DLL")
target_link_options(KOVKH32 PRIVATE ${KOV_STATIC} -Wl,--kill-at)
target_link_libraries(KOVKH32 PRIVATE kov_pure user32 kernel32)
set(KOV_KH_IMPLIB ${CMAKE_BINARY_DIR}/libkovkh32_imp.a)
add_custom_command(OUTPUT ${KOV_KH_IMPLIB}
  COMMAND i686-w64-mingw32-dlltool -d ${KOV_KH_DEF} -D KOVKH32.DLL -k -l ${KOV_KH_IMPLIB}
  DEPENDS ${KOV_KH_DEF})
add_custom_target(kovkh32_implib DEPENDS ${KOV_KH_IMPLIB})
add_library(kovkh32_import INTERFACE)
add_dependencies(kovkh32_import kovkh32_implib KOVKH32)
target_link_libraries(kovkh32_import INTERFACE ${KOV_KH_IMPLIB})

add_library(kov_shell STATIC ${KOV_SHELL_SOURCES})
target_include_directories(kov_shell PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/resources)
target_link_libraries(kov_shell PUBLIC kov_pure kovkh32_import ${KOV_SYSLIBS})

set(KOV_RC ${CMAKE_SOURCE_DIR}/resources/KovDOK.rc)
# windres reports no dependencies: rebuild the resources when any fragment, id header or picture changes.
file(GLOB KOV_RC_PARTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.rc ${CMAKE_SOURCE_DIR}/resources/*.h
     ${CMAKE_SOURCE_DIR}/resources/*.manifest
     ${CMAKE_SOURCE_DIR}/resources/ids/*.h ${CMAKE_SOURCE_DIR}/resources/icons/* ${CMAKE_SOURCE_DIR}/resources/cursors/*
     ${CMAKE_SOURCE_DIR}/resources/bitmaps/*)
set_source_files_properties(${KOV_RC} PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/resources
                            OBJECT_DEPENDS "${KOV_RC_PARTS}")

add_executable(KovDOK WIN32 ${KOV_MAIN_SOURCES} ${KOV_RC})
set_target_properties(KovDOK PROPERTIES OUTPUT_NAME KovDOK SUFFIX ".exe")
target_link_options(KovDOK PRIVATE ${KOV_STATIC})
target_link_libraries(KovDOK PRIVATE kov_shell)

# Wine suite: the shell's objects in a console exe of its own, with the same resources.
file(GLOB KOV_WINE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wine/*_test.cpp)
file(GLOB KOV_WINE_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wine/support/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/wine/support/*.rc)
add_executable(wine_tests ${KOV_WINE_TESTS} ${KOV_WINE_SUPPORT} ${KOV_RC})
target_include_directories(wine_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine)
target_link_options(wine_tests PRIVATE ${KOV_STATIC})
target_link_libraries(wine_tests PRIVATE kov_shell GTest::gtest ole32 uuid version)
add_dependencies(wine_tests KOVKH32)
gtest_discover_tests(wine_tests TEST_PREFIX "wine." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
  PROPERTIES RESOURCE_LOCK wine TIMEOUT 120)

# The handle balance suite: the same objects, linked so that every create and destroy call of the
# counted kinds passes through the counting wrappers of tests/wine/handles/HandleCounts.cpp first.
set(KOV_HANDLE_COUNTER ${CMAKE_SOURCE_DIR}/tests/wine/handles/HandleCounts.cpp)
file(STRINGS ${KOV_HANDLE_COUNTER} KOV_COUNTED_LINES REGEX "^KOV_COUNTED\\(")
set(KOV_HANDLE_WRAPS)
foreach(line IN LISTS KOV_COUNTED_LINES)
  string(REGEX REPLACE "^KOV_COUNTED\\([^,]+, *([A-Za-z0-9]+), *([0-9]+),.*" "\\1@\\2" fn "${line}")
  list(APPEND KOV_HANDLE_WRAPS "-Wl,--wrap=_imp__${fn}")
endforeach()
file(GLOB KOV_HANDLE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wine/handles/*.cpp)
add_executable(wine_handles ${KOV_HANDLE_TESTS} ${KOV_WINE_SUPPORT} ${KOV_RC})
set_property(TARGET wine_handles APPEND PROPERTY LINK_DEPENDS ${KOV_HANDLE_COUNTER})
target_include_directories(wine_handles PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine)
target_link_options(wine_handles PRIVATE ${KOV_STATIC} ${KOV_HANDLE_WRAPS})
target_link_libraries(wine_handles PRIVATE kov_shell GTest::gtest)
add_dependencies(wine_handles KOVKH32 KOVDOK16)
# The balance suite opens every dialog a hundred times and more: about 100 s alone under Wine,
# minutes on a busy machine.
gtest_discover_tests(wine_handles TEST_PREFIX "wine.handles." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
  PROPERTIES RESOURCE_LOCK wine TIMEOUT 1200)

# Small programs the Wine tests start (one exe per file).
file(GLOB KOV_WINE_HELPERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wine/helpers/*.cpp)
foreach(src IN LISTS KOV_WINE_HELPERS)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine)  # the header-only support
  target_link_options(${name} PRIVATE ${KOV_STATIC})
  target_link_libraries(${name} PRIVATE ${KOV_SYSLIBS})
  add_dependencies(wine_tests ${name})
endforeach()
# The start-up benchmark's floor is a window program like the bar, without a console.
set_target_properties(kov_bare_window PROPERTIES WIN32_EXECUTABLE ON)

# Benchmarks of a running bar under Wine: run by the scripts that print their figures, never by CTest.
file(GLOB KOV_WINE_BENCHES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/wine/*_bench.cpp)
foreach(src IN LISTS KOV_WINE_BENCHES)
  get_filename_component(name ${src} NAME_WE)
  add_executable(wine_${name} ${src} ${KOV_RC})
  target_link_options(wine_${name} PRIVATE ${KOV_STATIC})
  target_link_libraries(wine_${name} PRIVATE kov_shell)
endforeach()

# End-to-end scripts drive the real KovDOK.exe under Wine.
file(GLOB KOV_E2E CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wine/e2e/*.sh)
list(FILTER KOV_E2E EXCLUDE REGEX "/[a-z]*_?lib\\.sh$")
foreach(script IN LISTS KOV_E2E)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.${name} COMMAND bash ${script} ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(e2e.${name} PROPERTIES RESOURCE_LOCK wine TIMEOUT 300 SKIP_RETURN_CODE 77)
endforeach()

# The help document lies beside the program.
configure_file(${CMAKE_SOURCE_DIR}/resources/help/KOV_DOK.HTM ${CMAKE_BINARY_DIR}/bin/KOV_DOK.HTM COPYONLY)

# The icon library beside the program (new groups take icon 8 from it).
add_executable(KOVDOK16 WIN32 ${CMAKE_SOURCE_DIR}/resources/iconlib/IconLibrary.c
               ${CMAKE_SOURCE_DIR}/resources/iconlib/KOVDOK16.rc)
set_target_properties(KOVDOK16 PROPERTIES OUTPUT_NAME KOVDOK16 SUFFIX ".EXE")
set_source_files_properties(${CMAKE_SOURCE_DIR}/resources/iconlib/KOVDOK16.rc PROPERTIES
                            OBJECT_DEPENDS "${KOV_RC_PARTS}")
target_link_options(KOVDOK16 PRIVATE ${KOV_STATIC})
target_link_libraries(KOVDOK16 PRIVATE user32)
add_dependencies(KovDOK KOVDOK16)
add_dependencies(wine_tests KOVDOK16)

# The imports of the three files against the reviewed table of functions and the Windows that have them.
set(KOV_IMPORTS ${CMAKE_SOURCE_DIR}/tests/imports)
add_test(NAME imports.reviewed COMMAND bash ${KOV_IMPORTS}/check-imports.sh ${KOV_IMPORTS}/windows-imports.txt
         $<TARGET_FILE:KovDOK> $<TARGET_FILE:KOVKH32> $<TARGET_FILE:KOVDOK16>)
add_test(NAME imports.checker COMMAND bash ${KOV_IMPORTS}/checker_test.sh $<TARGET_FILE:KovDOK>)
