# kestrove_platform: content loading, the display tree, time and input. No window, no
# renderer, no SDL: the other layers and the tests link it.
file(GLOB KESTROVE_PLATFORM_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/content/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/display/*.cpp)
add_library(kestrove_platform STATIC ${KESTROVE_PLATFORM_SOURCES})
target_include_directories(kestrove_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrove_platform PUBLIC nlohmann_json::nlohmann_json)
kestrove_warnings(kestrove_platform)
