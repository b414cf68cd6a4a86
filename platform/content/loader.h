#pragma once
// Loads content files (JSON with // and /* */ comments) into one Library, validating
// everything. A bad file is reported as ContentError naming the file, the JSON pointer
// of the offending value and the reason; no input, however hostile, crashes the loader.
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/model.h"

namespace kestrove {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string pointer, std::string reason);
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_, pointer_, reason_;
};

// The text of one content file (a level's facts file too): a file that cannot be read, or is
// larger than content files may be (a device or a pipe that never ends among them), throws
// ContentError naming it.
std::string readContentText(const std::filesystem::path& file);

// Reads `dir`/manifest.json and every content file it lists, merged into one library. The
// files named in `readLater` (as the manifest lists them) are left deferred
// (Library::deferred), to be read after the game has started, in the manifest's order: when
// a symbol not yet read is asked for, or one at a time by readNext. Each is checked then as
// the others are now, and a fault in it is thrown there; such a file may name no sounds.
Library loadContentDir(const std::filesystem::path& dir,
                       const std::set<std::string>& readLater = {});

// Parses one or more files given as (name, text) pairs; `manifest` supplies the stage,
// the main symbol and the font. Used by loadContentDir, the tests and the fuzzer.
struct ContentSource {
  std::string name;  // shown in errors
  std::string text;
};
Library loadContent(const ContentSource& manifest, const std::vector<ContentSource>& files,
                    const std::filesystem::path& baseDir = {});

}  // namespace kestrove
