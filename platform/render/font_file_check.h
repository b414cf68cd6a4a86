#pragma once
// Whether a font file is one the renderer can draw text with: FreeType opens it, it holds
// glyphs and it can draw a letter. The content check uses it, so that an empty or damaged
// font is found before the game runs rather than as a fallback at run time.
#include <optional>
#include <string>

namespace kestrove {

// nullopt when the font is usable, else the reason ("FreeType cannot read it (error 2)").
std::optional<std::string> fontFileProblem(const std::string& path);

}  // namespace kestrove
