# kestrove_services: storage, browser, network, adverts and settings behind the interfaces
# in services/; their doubles are a library of their own (services/doubles/).
# The parts that stand only on the operating system are their own target,
# kestrove_system_services, so they build and test without the display tree.
# The browser build has only the parts that stand on nothing but the C++ library; its
# storage, browser and network are the page's (web/).
add_library(kestrove_system_services
  services/browser_target.cpp
  services/content_page.cpp
  services/settings.cpp
  services/sound_switch.cpp
  services/stored_json.cpp
  services/web_url.cpp
)
target_include_directories(kestrove_system_services PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrove_system_services PRIVATE nlohmann_json::nlohmann_json)
if(NOT KESTROVE_WEB)
  target_sources(kestrove_system_services PRIVATE
    services/ifaddrs_network.cpp
    services/save_location.cpp
    services/sqlite_storage.cpp
    services/xdg_browser.cpp)
  target_link_libraries(kestrove_system_services PUBLIC SQLite::SQLite3)
endif()
kestrove_warnings(kestrove_system_services)

# The advert services draw with and schedule on the runtime core.
add_library(kestrove_services
  services/demo_ad_content.cpp
  services/demo_ads.cpp
  services/simulated_ads.cpp
)
target_link_libraries(kestrove_services PUBLIC kestrove_system_services kestrove_platform)
kestrove_warnings(kestrove_services)

# kestrove_service_doubles: a double of every service and their bundle (services/doubles/),
# what the tests and the replay runner run the game on. The window mode never links them.
add_library(kestrove_service_doubles STATIC services/doubles/scripted_ads.cpp)
target_link_libraries(kestrove_service_doubles PUBLIC kestrove_services)
kestrove_warnings(kestrove_service_doubles)
