#include "platform/content/loader.h"

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/content/json_reader.h"
#include "platform/content/library_check.h"
#include "platform/content/shape_reader.h"
#include "platform/content/symbol_reader.h"

namespace kestrove {

namespace fs = std::filesystem;

// The base class is initialised before the members, so the message is built while the strings are
// still whole and only then are they moved. An empty pointer leaves out the middle part:
// "door.json: reason".
ContentError::ContentError(std::string file, std::string pointer, std::string reason)
    : std::runtime_error(file + ": " + (pointer.empty() ? "" : pointer + ": ") + reason),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      reason_(std::move(reason)) {}

namespace {

// Asset paths stay inside the content folder: relative, without "..". With a content folder
// to look in, the file must be there, or the game would fail later with a vaguer message.
fs::path assetPath(const JsonNode& node, const fs::path& baseDir) {
  const std::string& text = node.string();
  const fs::path p(text);
  if (text.empty() || p.is_absolute())
    node.fail("\"" + text + "\" must be a path relative to the content folder");
  for (const auto& part : p)
    if (part == "..") node.fail("\"" + text + "\" must stay inside the content folder");
  if (baseDir.empty()) return p;
  // A name the file system refuses (too long, a loop of links) is this value's fault too.
  std::error_code ec;
  const fs::file_status status = fs::status(baseDir / p, ec);
  if (ec && status.type() != fs::file_type::not_found) {
    node.fail("\"" + text + "\" cannot be looked up in the content folder (" + ec.message() + ")");
  }
  if (!fs::is_regular_file(status)) node.fail("no file \"" + text + "\" in the content folder");
  return baseDir / p;
}

struct ManifestInfo {
  std::vector<std::string> names;  // the files as the manifest lists them
  std::vector<std::string> files;  // the same under the content folder
};

ManifestInfo readManifest(const JsonNode& root, Library& lib, const fs::path& baseDir) {
  root.allowOnly({"stage", "main", "font", "files"});
  if (auto stage = root.find("stage")) {
    stage->allowOnly({"width", "height", "fps", "background"});
    if (auto v = stage->find("width")) lib.stage.width = v->integer(1, 10000);
    if (auto v = stage->find("height")) lib.stage.height = v->integer(1, 10000);
    if (auto v = stage->find("fps")) lib.stage.fps = v->number(1, 240);
    if (auto v = stage->find("background")) lib.stage.background = readColor(*v);
  }
  lib.mainSymbol = root["main"].string();
  if (auto font = root.find("font")) {
    font->allowOnly({"regular", "bold"});
    if (auto v = font->find("regular")) lib.fontRegular = assetPath(*v, baseDir).string();
    if (auto v = font->find("bold")) lib.fontBold = assetPath(*v, baseDir).string();
  }
  ManifestInfo info;
  if (auto files = root.find("files"))
    files->forEachElement([&](size_t, const JsonNode& f) {
      info.files.push_back(assetPath(f, baseDir).string());
      info.names.push_back(f.string());
    });
  return info;
}

// What the files read so far define: symbols are checked against it for repeats.
struct ReadSoFar {
  std::function<bool(std::string_view)> defines;  // the symbol
  std::vector<SymbolUses> uses;
};

// With `laterFile`, the file is read after the game has started, when its sounds could no
// longer reach the sound device.
void readContentFile(const ContentSource& src, Library& lib, ReadSoFar& read,
                     const fs::path& baseDir, bool laterFile = false) {
  const nlohmann::json doc = readContentJson(src.name, src.text);
  const JsonNode root(doc, src.name, "");
  root.allowOnly({"symbols", "sounds"});
  if (auto sounds = root.find("sounds")) {
    if (laterFile) sounds->fail("sounds must be named in a file read before the game starts");
    sounds->forEachMember([&](const std::string& linkage, const JsonNode& file) {
      if (auto [it, fresh] = lib.soundFiles.emplace(linkage, src.name); !fresh)
        file.fail("sound \"" + linkage + "\" is already defined in " + it->second);
      lib.sounds[linkage] = assetPath(file, baseDir).string();
    });
  }
  if (auto symbols = root.find("symbols")) {
    symbols->forEachMember([&](const std::string& name, const JsonNode& node) {
      if (name.empty()) node.fail("a symbol needs a name");
      if (read.defines(name))
        node.fail("symbol \"" + name + "\" is already defined in another file");
      std::vector<SymbolReference> refs;
      Symbol sym = readSymbol(node, name, refs);
      lib.symbols.emplace(name, std::move(sym));
      lib.symbolFiles.emplace(name, src.name);
      read.uses.push_back({name, std::move(refs)});
    });
  }
}

// The manifest's own document, read into `lib` (stage, main symbol, font); returns its file list.
ManifestInfo readManifestSource(const ContentSource& manifest, Library& lib,
                                const fs::path& baseDir) {
  const nlohmann::json doc = readContentJson(manifest.name, manifest.text);
  // The document lives only for this call; the result holds its own copies of the strings.
  return readManifest(JsonNode(doc, manifest.name, ""), lib, baseDir);
}

// The content files left for after the first frame, read in the manifest's order: at the
// first ask for a symbol not yet defined, or one at a time while the game is idle. Each is
// checked as it is read, as the files read at start were: a fault is thrown then.
class LaterFiles final : public DeferredSymbols {
 public:
  LaterFiles(std::vector<std::string> files, const Library& start, ReadSoFar read, fs::path baseDir)
      : files_(std::move(files)), read_(std::move(read)), baseDir_(std::move(baseDir)) {
    for (const auto& [name, symbol] : start.symbols) startNames_.insert(name);
    read_.defines = [this](std::string_view name) {
      return startNames_.contains(name) || later_.symbols.contains(name);
    };
  }

  const Symbol* find(std::string_view name) override {
    for (;;) {
      if (auto it = later_.symbols.find(name); it != later_.symbols.end()) return &it->second;
      if (!readNext()) return nullptr;
    }
  }

  bool readNext() override {
    if (next_ == files_.size()) return false;
    const std::string& path = files_[next_++];  // a file that fails is not tried again
    readContentFile({path, readContentText(path)}, later_, read_, baseDir_, true);
    checkSymbolGraph(read_.defines, read_.uses, next_ == files_.size());
    return true;
  }

 private:
  std::vector<std::string> files_;
  size_t next_ = 0;
  std::set<std::string, std::less<>> startNames_;
  Library later_;  // the symbols read so far
  ReadSoFar read_;
  fs::path baseDir_;
};

// The files read now, then the later ones left to a LaterFiles.
Library loadContentFiles(const ContentSource& manifest, const std::vector<ContentSource>& files,
                         const fs::path& baseDir, std::vector<std::string> later) {
  Library lib;
  lib.manifestFile = manifest.name;
  readManifestSource(manifest, lib, baseDir);
  ReadSoFar read;
  read.defines = [&lib](std::string_view name) { return lib.symbols.contains(name); };
  for (const auto& f : files) readContentFile(f, lib, read, baseDir);
  checkSymbolGraph(read.defines, read.uses, later.empty());
  if (!lib.symbols.contains(lib.mainSymbol))
    throw ContentError(manifest.name, "/main", "unknown symbol \"" + lib.mainSymbol + "\"");
  if (!later.empty())
    lib.deferred = std::make_shared<LaterFiles>(std::move(later), lib, std::move(read), baseDir);
  return lib;
}

}  // namespace

Library loadContent(const ContentSource& manifest, const std::vector<ContentSource>& files,
                    const fs::path& baseDir) {
  return loadContentFiles(manifest, files, baseDir, {});
}

std::string readContentText(const fs::path& p) {
  std::error_code ec;
  const auto size = fs::file_size(p, ec);
  if (ec) throw ContentError(p.string(), "", "cannot read the file (" + ec.message() + ")");
  if (size > kMaxContentBytes)
    throw ContentError(p.string(), "",
                       "file is larger than " + std::to_string(kMaxContentBytes >> 20) + " MiB");
  std::ifstream in(p, std::ios::binary);
  if (!in) throw ContentError(p.string(), "", "cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Library loadContentDir(const fs::path& dir, const std::set<std::string>& readLater) {
  const fs::path manifestPath = dir / "manifest.json";
  const ContentSource manifest{manifestPath.string(), readContentText(manifestPath)};
  Library scratch;
  const ManifestInfo info = readManifestSource(manifest, scratch, dir);
  std::vector<ContentSource> files;
  std::vector<std::string> later;
  for (size_t i = 0; i < info.files.size(); ++i) {
    if (readLater.contains(info.names[i])) {
      later.push_back(info.files[i]);
    } else {
      files.push_back({info.files[i], readContentText(info.files[i])});
    }
  }
  return loadContentFiles(manifest, files, dir, std::move(later));
}

}  // namespace kestrove
