// kestrove-pack: writes the content pack of a content folder, for the browser page (run with
// node at build time; see tools/web/build_page.py).
//   kestrove-pack CONTENT_DIR OUT_FILE
#include <cstdio>
#include <fstream>

#include "platform/content/content_pack.h"
#include "platform/content/loader.h"

int main(int argc, char** argv) {
  using namespace kestrove;
  if (argc != 3) {
    std::fprintf(stderr, "usage: kestrove-pack CONTENT_DIR OUT_FILE\n");
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    const std::string pack = packLibrary(loadContentDir(dir), dir);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(pack.data(), static_cast<std::streamsize>(pack.size()));
    if (!out.flush()) {
      std::fprintf(stderr, "kestrove-pack: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrove-pack: %s\n", e.what());
    return 1;
  }
  return 0;
}
