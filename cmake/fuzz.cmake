# Fuzz build (clang): the pure layer with coverage for libFuzzer, one program per target under
# tests/fuzz, and the seed maker. `make fuzz` builds and runs it.
set(KOV_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1)
target_compile_options(kov_pure PRIVATE ${KOV_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_options(kov_pure PUBLIC -fsanitize=address,undefined)

file(GLOB KOV_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
foreach(src IN LISTS KOV_FUZZ_TARGETS)
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" target ${name})
  add_executable(fuzz_${target} ${src})
  set_source_files_properties(${src} PROPERTIES OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/uninstrumented.txt)
  target_include_directories(fuzz_${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(fuzz_${target} PRIVATE ${KOV_FUZZ_FLAGS} -fsanitize=fuzzer
    -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/tests/fuzz/uninstrumented.txt)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${target} PRIVATE kov_pure)
endforeach()

add_executable(fuzz_seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/make_seeds.cpp)
target_include_directories(fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(fuzz_seeds PRIVATE kov_pure)
