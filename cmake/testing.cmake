# How a test folder adds its executables: each with our warnings, on the libraries it names.
#
#   kestrove_gtest(NAME SOURCES a.cpp ... LIBS lib ... [DEFINES KEY="value" ...]
#                  [DISCOVER <gtest_discover_tests options> ...])
# A GoogleTest executable with gtest_main; every case is registered as a test of its own.
function(kestrove_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;DEFINES;DISCOVER")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main)
  if(arg_DEFINES)
    target_compile_definitions(${name} PRIVATE ${arg_DEFINES})
  endif()
  kestrove_warnings(${name})
  gtest_discover_tests(${name} ${arg_DISCOVER})
endfunction()

#   kestrove_fuzzer(NAME SOURCE LIBS lib ...)
# A libFuzzer target, built when configured with -DKESTROVE_FUZZ=ON (clang only);
# scripts/fuzz.sh runs each on its corpus.
function(kestrove_fuzzer name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LIBS")
  if(NOT KESTROVE_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  kestrove_warnings(${name})
endfunction()

#   kestrove_benchmark(NAME SOURCES a.cpp ... LIBS lib ...)
# A Google Benchmark program, run by hand and never a test; built with KESTROVE_BENCHMARKS.
function(kestrove_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  if(NOT KESTROVE_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} benchmark::benchmark)
  kestrove_warnings(${name})
endfunction()
