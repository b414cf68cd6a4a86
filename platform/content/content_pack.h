#pragma once
// The loaded library in a compact binary form, for hosts where parsing the JSON costs too
// much at start (the browser page). The JSON stays the source: the pack is written at build
// time from a library the loader has read and validated, and reading it gives back exactly
// that library. Rects, ellipses, polygons and lines are kept as the numbers they were
// written with and rebuilt by the loader's own outline (where that gives back their exact
// path); texts and shapes that repeat are written once. Asset paths are kept relative to
// the content folder, so a pack can be read from wherever the folder is.
//
// The symbols are stored in parts (one per content file), each readable on its own, so that
// a host can read a part only when one of its symbols is first needed. A pack that is
// damaged, truncated or of another format version is reported as ContentError naming the
// file (and the part), never read as something else.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/model.h"

namespace kestrove {

inline constexpr const char* kContentPackName = "content.pack";

// Symbols stored and read together; `name` (the content file they come from) names the part
// in errors.
struct PackPart {
  std::string name;
  std::vector<std::string> symbols;
};

// `contentDir` is the folder the library's asset paths lie in. Each symbol of the library
// is in exactly one of `parts` (std::invalid_argument otherwise); with none, one part holds
// them all.
std::string packLibrary(const Library& library, const std::filesystem::path& contentDir,
                        const std::vector<PackPart>& parts = {});
// Every part read at once. `file` names the pack in errors; asset paths come back under
// `contentDir`.
Library unpackLibrary(std::string_view bytes, const std::filesystem::path& contentDir,
                      const std::string& file = kContentPackName);
// The stage, the fonts and the sounds read and every part checked now; the symbols are left
// deferred (Library::deferred), each part read when one of its symbols is first asked for.
Library openLibrary(std::string bytes, const std::filesystem::path& contentDir,
                    const std::string& file = kContentPackName);

}  // namespace kestrove
