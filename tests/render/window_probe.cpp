// The window frontend on the fixture scene, reporting what reaches the game on standard
// output, one line each: "press NAME X Y" and "release X Y" (stage coordinates), "activate",
// "stage-activate", "deactivate", "key back|menu|search". The window test drives it under
// Xvfb; run by hand, it shows the fixture scene. With --png FILE it writes the scene (glow
// included) headless instead, at --scale S times the stage size.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/frontend/frontend.h"
#include "platform/render/stage_renderer.h"
#include "tests/render/render_fixture.h"

namespace {

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string point(const kestrove::Point& p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %.1f", p.x, p.y);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  kestrove::FrontendOptions options;
  std::string png;
  double scale = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    int w = 0, h = 0;
    if (arg == "--png" && i + 1 < argc) {
      png = argv[++i];
    } else if (arg == "--scale" && i + 1 < argc) {
      scale = std::atof(argv[++i]);
    } else if (arg == "--stats") {
      options.stats = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &w, &h) == 2) {
      options.width = w;
      options.height = h;
    } else {
      std::fprintf(stderr,
                   "usage: window_probe [--size WxH] [--fullscreen] [--stats] | --png FILE "
                   "[--scale S]\n");
      return 2;
    }
  }
  kestrove::test::RenderScene scene = kestrove::test::makeRenderScene();
  if (!png.empty()) {
    std::string error;
    if (kestrove::writeStagePng(*scene.runtime->stage(), *scene.library, scale, png, &error))
      return 0;
    std::fprintf(stderr, "window_probe: %s\n", error.c_str());
    return 1;
  }
  kestrove::Runtime& runtime = *scene.runtime;
  scene.mover->setButtonMode(true);
  const auto stage = runtime.stage();
  stage->on(kestrove::PointerEventType::Press, "probe", [](const kestrove::PointerEvent& e) {
    say("press " + (e.target ? e.target->name() : std::string("-")) + " " + point(e.stage));
  });
  stage->on(kestrove::PointerEventType::Release, "probe",
            [](const kestrove::PointerEvent& e) { say("release " + point(e.stage)); });
  // Something to watch when run by hand: the mover slides while pressed.
  scene.mover->on(kestrove::PointerEventType::Tap, "probe", [&](const kestrove::PointerEvent&) {
    runtime.tween(scene.mover, scene.mover->x() > 400 ? 300 : 500, std::nullopt, 0.5);
  });

  kestrove::FrontendHooks hooks;
  hooks.runtime = &runtime;
  hooks.notices.activate = [] { say("activate"); };
  hooks.notices.stageActivate = [] { say("stage-activate"); };
  hooks.notices.deactivate = [] { say("deactivate"); };
  hooks.notices.key = [](kestrove::HardwareKey key) {
    say(key == kestrove::HardwareKey::Back   ? "key back"
        : key == kestrove::HardwareKey::Menu ? "key menu"
                                             : "key search");
  };
  return kestrove::runSdlFrontend(options, hooks);
}
