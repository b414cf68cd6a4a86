#pragma once
// The loaded library in a compact binary form, for hosts where parsing the JSON costs too
// much at start (the browser page). The JSON stays the source: the pack is written at build
// time from a library the loader has read and validated, and reading it gives back exactly
// that library. Asset paths are kept relative to the content folder, so a pack can be
// read from wherever the folder is. A pack that is damaged, truncated or of another format
// version is reported as ContentError naming the file, never read as something else.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/model.h"

namespace kestrove {

inline constexpr const char* kContentPackName = "content.pack";

// `contentDir` is the folder the library's asset paths lie in.
std::string packLibrary(const Library& library, const std::filesystem::path& contentDir);
// `file` names the pack in errors; asset paths come back under `contentDir`.
Library unpackLibrary(std::string_view bytes, const std::filesystem::path& contentDir,
                      const std::string& file = kContentPackName);

}  // namespace kestrove
