// libFuzzer target: any bytes as a content file (or, when the first byte is '!', as the
// manifest) must either load or fail with a ContentError, never crash or hang. A library that
// loads is also instantiated and played for a few frames, since clip creation walks what the
// loader accepted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/content/loader.h"
#include "platform/display/runtime.h"

namespace {

const char* kManifest = R"({"stage": {"width": 800, "height": 480, "fps": 30}, "main": "Main"})";
const char* kFile = R"({"symbols": {"Main": {"frames": 2, "labels": {"a1": 1}}}})";

void exercise(const kestrove::Library& lib) {
  kestrove::Runtime rt(std::make_shared<const kestrove::Library>(lib));
  kestrove::ClipPtr main = rt.start();
  main->gotoAndPlay(main->totalFrames());
  for (int i = 0; i < 3; ++i) {
    rt.pointerDown({400, 240});
    rt.tick();
    rt.pointerUp({10, 10});
    rt.tick();
  }
  (void)main->stageBounds();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const bool asManifest = !text.empty() && text[0] == '!';
  try {
    kestrove::Library lib =
        asManifest ? kestrove::loadContent({"manifest", text.substr(1)}, {{"file", kFile}})
                   : kestrove::loadContent({"manifest", kManifest}, {{"file", text}});
    exercise(lib);
  } catch (const kestrove::ContentError&) {
  }
  return 0;
}
