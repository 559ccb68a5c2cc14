# Host build: the pure layer and its unit tests, with sanitizers (off only in the benchmarks' tree).
option(KOV_SANITIZERS "Build the native tree with AddressSanitizer and UndefinedBehaviorSanitizer" ON)
set(KOV_SANITIZE)
if(KOV_SANITIZERS)
  set(KOV_SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()
target_compile_options(kov_pure PRIVATE ${KOV_SANITIZE})
target_link_options(kov_pure PUBLIC ${KOV_SANITIZE})

file(GLOB KOV_UNIT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*_test.cpp)
add_executable(unit_tests ${KOV_UNIT_TESTS})
target_compile_options(unit_tests PRIVATE ${KOV_SANITIZE})
target_link_libraries(unit_tests PRIVATE kov_pure GTest::gtest_main)
gtest_discover_tests(unit_tests TEST_PREFIX "unit." DISCOVERY_TIMEOUT 60)

# Benchmarks: built when Google Benchmark is there, never run by CTest. `make bench` builds them in a
# Release tree of their own without sanitizers (scripts/bench-native.sh) and prints their medians.
find_package(benchmark QUIET)
file(GLOB KOV_BENCHES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/*_bench.cpp)
if(benchmark_FOUND AND KOV_BENCHES)
  add_executable(benchmarks ${KOV_BENCHES})
  target_compile_options(benchmarks PRIVATE -O2)
  target_link_libraries(benchmarks PRIVATE kov_pure benchmark::benchmark benchmark::benchmark_main)
endif()

# The folders include one another only downwards, in the order of tests/layers/layers.txt.
set(KOV_LAYERS ${CMAKE_SOURCE_DIR}/tests/layers)
add_test(NAME layers.includes COMMAND bash ${KOV_LAYERS}/check-layers.sh ${KOV_LAYERS}/layers.txt ${CMAKE_SOURCE_DIR})
add_test(NAME layers.checker COMMAND bash ${KOV_LAYERS}/checker_test.sh)
