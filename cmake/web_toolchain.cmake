# What the browser build needs beyond emscripten's own toolchain file: nlohmann-json is a
# header-only Debian package outside emscripten's sysroot, so its headers come in alone
# (never the rest of /usr/include), and exceptions are compiled to wasm's own (the default
# would drop them, and emulating them in JavaScript costs about a third more code).
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "KESTROVE_WEB needs emscripten: configure with emcmake cmake")
endif()
find_path(KESTROVE_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
set(kestrove_json_headers ${CMAKE_BINARY_DIR}/json-headers)
file(MAKE_DIRECTORY ${kestrove_json_headers})
file(CREATE_LINK ${KESTROVE_NLOHMANN_INCLUDE}/nlohmann ${kestrove_json_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${kestrove_json_headers})
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
