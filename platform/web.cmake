# kestrove_web: the browser build's Canvas 2D backend on the shared renderer core, and the
# page's services (localStorage, Web Audio, tabs, the online state, the host). Their page
# side is in the two JavaScript libraries, linked into the program with --js-library.
add_library(kestrove_web STATIC
  web/web_fonts.cpp
  web/canvas_backend.cpp
  web/canvas_renderer.cpp
  web/local_storage.cpp
  web/web_browser.cpp
  web/web_sound.cpp
  web/web_host.cpp)
target_link_libraries(kestrove_web PUBLIC kestrove_render_core kestrove_services
  PRIVATE nlohmann_json::nlohmann_json)
set(web_js_libraries ${CMAKE_CURRENT_SOURCE_DIR}/web/canvas_library.js
    ${CMAKE_CURRENT_SOURCE_DIR}/web/services_library.js)
foreach(library IN LISTS web_js_libraries)
  target_link_options(kestrove_web INTERFACE "SHELL:--js-library ${library}")
endforeach()
# The program that links them is relinked when they change (app/web reads this).
set_property(GLOBAL PROPERTY KESTROVE_WEB_JS_LIBRARIES ${web_js_libraries})
kestrove_warnings(kestrove_web)
