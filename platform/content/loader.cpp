#include "platform/content/loader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/content/json_reader.h"
#include "platform/content/library_check.h"
#include "platform/content/shape_reader.h"
#include "platform/content/symbol_reader.h"

namespace kestrove {

namespace fs = std::filesystem;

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
  std::vector<std::string> files;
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
    files->forEachElement(
        [&](size_t, const JsonNode& f) { info.files.push_back(assetPath(f, baseDir).string()); });
  return info;
}

void readContentFile(const ContentSource& src, Library& lib, std::vector<SymbolUses>& uses,
                     const fs::path& baseDir) {
  const nlohmann::json doc = readContentJson(src.name, src.text);
  const JsonNode root(doc, src.name, "");
  root.allowOnly({"symbols", "sounds"});
  if (auto sounds = root.find("sounds")) {
    sounds->forEachMember([&](const std::string& linkage, const JsonNode& file) {
      if (auto [it, fresh] = lib.soundFiles.emplace(linkage, src.name); !fresh)
        file.fail("sound \"" + linkage + "\" is already defined in " + it->second);
      lib.sounds[linkage] = assetPath(file, baseDir).string();
    });
  }
  if (auto symbols = root.find("symbols")) {
    symbols->forEachMember([&](const std::string& name, const JsonNode& node) {
      if (name.empty()) node.fail("a symbol needs a name");
      if (lib.find(name)) node.fail("symbol \"" + name + "\" is already defined in another file");
      std::vector<SymbolReference> refs;
      Symbol sym = readSymbol(node, name, refs);
      auto it = lib.symbols.emplace(name, std::move(sym)).first;
      lib.symbolFiles.emplace(name, src.name);
      uses.push_back({&it->second, std::move(refs)});
    });
  }
}

// The manifest's own document, read into `lib` (stage, main symbol, font); returns its file list.
ManifestInfo readManifestSource(const ContentSource& manifest, Library& lib,
                                const fs::path& baseDir) {
  const nlohmann::json doc = readContentJson(manifest.name, manifest.text);
  return readManifest(JsonNode(doc, manifest.name, ""), lib, baseDir);
}

}  // namespace

Library loadContent(const ContentSource& manifest, const std::vector<ContentSource>& files,
                    const fs::path& baseDir) {
  Library lib;
  lib.manifestFile = manifest.name;
  readManifestSource(manifest, lib, baseDir);
  std::vector<SymbolUses> uses;
  for (const auto& f : files) readContentFile(f, lib, uses, baseDir);
  checkSymbolGraph(lib, uses);
  if (!lib.find(lib.mainSymbol))
    throw ContentError(manifest.name, "/main", "unknown symbol \"" + lib.mainSymbol + "\"");
  return lib;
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

Library loadContentDir(const fs::path& dir) {
  const fs::path manifestPath = dir / "manifest.json";
  const ContentSource manifest{manifestPath.string(), readContentText(manifestPath)};
  Library scratch;
  std::vector<ContentSource> files;
  for (const auto& path : readManifestSource(manifest, scratch, dir).files)
    files.push_back({path, readContentText(path)});
  return loadContent(manifest, files, dir);
}

}  // namespace kestrove
