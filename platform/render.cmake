# kestrove_render: the cairo renderer of the display tree (render/).
add_library(kestrove_render STATIC
  render/region.cpp
  render/shape_bounds.cpp
  render/change_tracker.cpp
  render/scene_painter.cpp
  render/cairo_fonts.cpp
  render/glow.cpp
  render/layer_cache.cpp
  render/cairo_backend.cpp
  render/stage_renderer.cpp)
target_link_libraries(kestrove_render PUBLIC kestrove_platform PkgConfig::CAIRO)
kestrove_warnings(kestrove_render)
