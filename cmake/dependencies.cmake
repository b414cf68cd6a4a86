# Every dependency is required. A missing one stops configure here, naming the Debian
# package that brings it (scripts/setup.sh installs them all), so a machine without it never
# gets a smaller build that silently leaves out a layer, the game or its tests.
function(kestrove_require found what)
  if(NOT ${found})
    list(JOIN ARGN " " packages)
    message(FATAL_ERROR "${what} not found: install the Debian package(s) ${packages} "
                        "(scripts/setup.sh installs everything the build needs)")
  endif()
endfunction()

find_package(PkgConfig QUIET)
kestrove_require(PKG_CONFIG_FOUND "pkg-config" pkg-config)
find_package(nlohmann_json 3 QUIET)
kestrove_require(nlohmann_json_FOUND "nlohmann_json 3" nlohmann-json3-dev)
find_package(SQLite3 QUIET)
kestrove_require(SQLite3_FOUND "SQLite 3" libsqlite3-dev)
pkg_check_modules(CAIRO QUIET IMPORTED_TARGET cairo cairo-ft freetype2 fontconfig)
kestrove_require(CAIRO_FOUND "cairo with FreeType and fontconfig" libcairo2-dev libfreetype-dev libfontconfig-dev)
pkg_check_modules(SDL2 QUIET IMPORTED_TARGET sdl2 SDL2_mixer)
kestrove_require(SDL2_FOUND "SDL2 with SDL2_mixer" libsdl2-dev libsdl2-mixer-dev)

if(KESTROVE_TESTS)
  find_package(GTest QUIET)
  kestrove_require(GTest_FOUND "GoogleTest" libgtest-dev)
  # The content generators' and the tap targets' checks are Python scripts.
  find_package(Python3 QUIET COMPONENTS Interpreter)
  kestrove_require(Python3_Interpreter_FOUND "Python 3" python3)
endif()
if(KESTROVE_BENCHMARKS)
  find_package(benchmark QUIET)
  kestrove_require(benchmark_FOUND "Google Benchmark (or configure with -DKESTROVE_BENCHMARKS=OFF)"
                   libbenchmark-dev)
endif()

# The sanitizers and libFuzzer come with the compiler's runtime libraries.
include(CheckCXXSourceCompiles)
function(kestrove_require_flags flags what)
  set(CMAKE_REQUIRED_FLAGS ${flags})
  set(CMAKE_REQUIRED_LINK_OPTIONS ${flags})
  check_cxx_source_compiles("${ARGV2}" KESTROVE_LINKS_${what})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(package libclang-rt-14-dev)
  else()
    set(package libgcc-12-dev)
  endif()
  kestrove_require(KESTROVE_LINKS_${what} "${flags} for ${CMAKE_CXX_COMPILER_ID}" ${package})
endfunction()
if(KESTROVE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KESTROVE_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang "
                        "-DCMAKE_CXX_COMPILER=clang++ (Debian packages clang libclang-rt-14-dev)")
  endif()
  kestrove_require_flags(-fsanitize=fuzzer FUZZER
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }")
endif()
if(KESTROVE_SANITIZE)
  kestrove_require_flags(-fsanitize=address,undefined SANITIZERS "int main() { return 0; }")
endif()
