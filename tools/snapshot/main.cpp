// kestrove-snapshot: renders one symbol of the content onto the stage background, as a PNG,
// so that content authors can look at what they made.
//
//   kestrove-snapshot --content DIR --symbol NAME [--frame N | --label L] [--scale S]
//                     --out FILE.png
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/content_location.h"
#include "platform/content/loader.h"
#include "platform/display/runtime.h"
#include "platform/render/stage_renderer.h"

namespace {

constexpr const char* kUsage =
    "usage: kestrove-snapshot [--content DIR] --symbol NAME [--frame N | --label L] [--scale S] "
    "--out FILE.png\n"
    "  Renders one instance of symbol NAME (stopped on the given frame, default 1) at the\n"
    "  stage's top-left corner over the stage background, SCALE times 800x480 (default 1).\n";

// Each optional stays empty until its option is given, which is how main tells a missing option
// from a given one.
struct Options {
  std::optional<std::string> content, symbol, label, out;
  std::optional<int> frame;
  double scale = 1;
};

// The returned 2 becomes the exit status for a bad command line; failures in the content or the
// rendering end with 1.
int usageError(const std::string& message) {
  std::fprintf(stderr, "kestrove-snapshot: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Parses a whole decimal number or real; nothing else (no trailing characters).
template <typename T>
std::optional<T> number(const std::string& text) {
  // stol and stod throw when the text starts with no number or is out of range, and that becomes
  // nullopt just as trailing text does: for "12x" used is 2 while the size is 3.
  try {
    size_t used = 0;
    const T value = std::is_integral_v<T> ? static_cast<T>(std::stol(text, &used))
                                          : static_cast<T>(std::stod(text, &used));
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help is tested before the value check because it takes no value; every other option consumes
    // the next argument.
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= argc) return usageError(std::string(arg) + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--content") {
      o.content = value;
    } else if (arg == "--symbol") {
      o.symbol = value;
    } else if (arg == "--label") {
      o.label = value;
    } else if (arg == "--out") {
      o.out = value;
    } else if (arg == "--frame") {
      o.frame = number<int>(value);
      // Only the lower bound can be tested here; the upper one needs the symbol's frameCount and
      // waits until the content is loaded.
      if (!o.frame || *o.frame < 1) return usageError("--frame " + value + ": not a frame number");
    } else if (arg == "--scale") {
      const auto scale = number<double>(value);
      // Written as !(x > 0) so that NaN, which stod accepts, is refused too; the upper limit also
      // stops infinity. At 16 the picture is 12800x7680.
      if (!scale || !(*scale > 0) || *scale > 16) {
        return usageError("--scale " + value + ": give a number above 0 and at most 16");
      }
      o.scale = *scale;
    } else {
      return usageError("unknown option " + std::string(arg));
    }
  }
  if (!o.symbol) return usageError("--symbol is required");
  if (!o.out) return usageError("--out is required");
  if (o.frame && o.label) return usageError("give --frame or --label, not both");

  try {
    const auto dir = kestrove::findContentDir(
        o.content ? std::optional<std::filesystem::path>(*o.content) : std::nullopt);
    auto library = std::make_shared<const kestrove::Library>(kestrove::loadContentDir(dir));
    // The symbol, frame and label are checked against the library before a Runtime exists, so a
    // wrong one ends in a message that names it and exit status 1.
    const kestrove::Symbol* symbol = library->find(*o.symbol);
    if (!symbol) {
      std::fprintf(stderr, "kestrove-snapshot: no symbol \"%s\" in %s\n", o.symbol->c_str(),
                   dir.c_str());
      return 1;
    }
    if (o.frame && *o.frame > symbol->frameCount) {
      std::fprintf(stderr, "kestrove-snapshot: \"%s\" has %d frames, not %d\n", o.symbol->c_str(),
                   symbol->frameCount, *o.frame);
      return 1;
    }
    if (o.label && !symbol->frameOfLabel(*o.label)) {
      std::fprintf(stderr, "kestrove-snapshot: \"%s\" has no label \"%s\"\n", o.symbol->c_str(),
                   o.label->c_str());
      return 1;
    }
    kestrove::Runtime runtime(library);
    kestrove::ClipPtr clip;
    // Inside run(), so the frame's actions and any deferred ones run as in the game.
    runtime.run([&] {
      clip = runtime.instantiate(*o.symbol);
      // The clip joins the stage before it jumps, so the chosen frame is entered on an attached
      // clip.
      runtime.stage()->addChild(clip);
      if (o.label)
        clip->gotoAndStop(*o.label);
      else
        clip->gotoAndStop(o.frame.value_or(1));
    });
    std::string error;
    if (!kestrove::writeStagePng(*runtime.stage(), *library, o.scale, *o.out, &error)) {
      std::fprintf(stderr, "kestrove-snapshot: %s\n", error.c_str());
      return 1;
    }
    return 0;
  } catch (const kestrove::ContentError& e) {
    // A content error is printed with its file, its pointer and its reason. Both handlers then
    // fall through to the return of 1.
    std::fprintf(stderr, "%s: %s: %s\n", e.file().c_str(), e.pointer().c_str(), e.reason().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrove-snapshot: %s\n", e.what());
  }
  return 1;
}
