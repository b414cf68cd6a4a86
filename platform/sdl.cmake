# kestrove_sdl: what the game needs of SDL outside the window: sound through SDL_mixer and
# the desktop host (screen saver, quitting). The window itself is app/frontend.
add_library(kestrove_sdl STATIC
  sdl/sdl_sound.cpp
  sdl/mix_limiter.cpp
  sdl/sound_file_check.cpp
  sdl/sdl_app_platform.cpp)
target_include_directories(kestrove_sdl PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrove_sdl PUBLIC PkgConfig::SDL2)
kestrove_warnings(kestrove_sdl)
