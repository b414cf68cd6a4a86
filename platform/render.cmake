# kestrove_render_core: the renderer's backend-neutral part (render/): the tree walker, change
# tracking, regions, the layer cache, drawing ahead, text layout and the glow's blur. Every backend builds
# on it.
# kestrove_render: the cairo backend on it, for the desktop and headless. The browser build's
# Canvas 2D backend is in web/.
add_library(kestrove_render_core STATIC
  render/region.cpp
  render/shape_bounds.cpp
  render/change_tracker.cpp
  render/scene_painter.cpp
  render/text_layout.cpp
  render/glow.cpp
  render/layer_cache.cpp
  render/layer_plan.cpp
  render/ahead_painter.cpp
  render/draw_ahead.cpp)
target_link_libraries(kestrove_render_core PUBLIC kestrove_platform)
kestrove_warnings(kestrove_render_core)
if(NOT KESTROVE_WEB)
  add_library(kestrove_render STATIC
    render/cairo_fonts.cpp
    render/cairo_glow.cpp
    render/raster_pool.cpp
    render/font_file_check.cpp
    render/cairo_backend.cpp
    render/tile_pool.cpp
    render/tiled_painter.cpp
    render/stage_renderer.cpp)
  find_package(Threads REQUIRED)
  target_link_libraries(kestrove_render PUBLIC kestrove_render_core PkgConfig::CAIRO
    Threads::Threads)
  kestrove_warnings(kestrove_render)
endif()
