# kestrove_services: storage, browser, network, adverts and settings behind the interfaces
# in services/, with the doubles that tests and the replay runner use (services/doubles/).
find_package(SQLite3 REQUIRED)

add_library(kestrove_services
  services/ifaddrs_network.cpp
  services/save_location.cpp
  services/settings.cpp
  services/sqlite_storage.cpp
  services/stored_json.cpp
  services/web_url.cpp
  services/xdg_browser.cpp
)
# The advert services draw with and schedule on the runtime core.
if(TARGET kestrove_platform)
  target_sources(kestrove_services PRIVATE
    services/simulated_ads.cpp
    services/demo_ads.cpp
    services/doubles/scripted_ads.cpp
  )
  target_link_libraries(kestrove_services PUBLIC kestrove_platform)
endif()
target_include_directories(kestrove_services PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrove_services PUBLIC SQLite::SQLite3 PRIVATE nlohmann_json::nlohmann_json)
kestrove_warnings(kestrove_services)
