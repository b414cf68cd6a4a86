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
// a host can read a part only when one of its symbols is first needed. A pack may also be
// written as two files: the head, with what the first screen needs, and a later file with
// the other parts (the levels' art), which a host downloads after its first frame and then
// attaches. A pack that is damaged, truncated or of another format version is reported as
// ContentError naming the file (and the part), never read as something else.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/model.h"

namespace kestrove {

inline constexpr const char* kContentPackName = "content.pack";
// The later file of a pack written in two, as the page names it.
inline constexpr const char* kLevelsPackName = "levels.pack";

// Symbols stored and read together; `name` (the content file they come from) names the part
// in errors.
struct PackPart {
  std::string name;
  std::vector<std::string> symbols;
  bool later = false;  // in the later file
};

// A pack in two files: `head` holds the stage, the assets, every part's name and symbols and
// the parts that are not later; `later` the later parts, in their order (with none, a file
// that attaches nothing).
struct PackFiles {
  std::string head, later;
};

// `contentDir` is the folder the library's asset paths lie in. Each symbol of the library
// is in exactly one of `parts` (std::invalid_argument otherwise); with none, one part holds
// them all. packLibrary writes one file, so none of `parts` may be later there.
std::string packLibrary(const Library& library, const std::filesystem::path& contentDir,
                        const std::vector<PackPart>& parts = {});
PackFiles packLibraryFiles(const Library& library, const std::filesystem::path& contentDir,
                           const std::vector<PackPart>& parts);
// Every part read at once (a head whose parts are partly in a later file is refused). `file`
// names the pack in errors; asset paths come back under `contentDir`.
Library unpackLibrary(std::string_view bytes, const std::filesystem::path& contentDir,
                      const std::string& file = kContentPackName);
// The stage, the fonts and the sounds read and every part checked now; the symbols are left
// deferred (Library::deferred), each part read when one of its symbols is first asked for.
// A symbol of a later part asked for before the later file is attached is a ContentError;
// Library::deferred->readNext() reads only the parts that are in.
Library openLibrary(std::string bytes, const std::filesystem::path& contentDir,
                    const std::string& file = kContentPackName);
// Gives the library that openLibrary made from a pack's head the pack's later file, every
// part of it checked first: a file that is damaged, truncated or of another build is a
// ContentError naming `file` (and the part), and leaves the library as it was.
void attachLaterParts(const Library& library, std::string bytes, const std::string& file);

}  // namespace kestrove
