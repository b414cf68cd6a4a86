/*
 * Opens the font in a FreeType instance of its own and runs ever deeper checks, the first failure
 * giving the reason; later checks rely on the face opened by the first.
 */
#include "platform/render/font_file_check.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace kestrove {

std::optional<std::string> fontFileProblem(const std::string& path) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return "FreeType did not start";
  std::optional<std::string> problem;
  FT_Face face = nullptr;
  if (const FT_Error error = FT_New_Face(library, path.c_str(), 0, &face); error != 0) {
    problem = "FreeType cannot read it (error " + std::to_string(error) + ")";
  } else if (face->num_glyphs == 0) {
    problem = "it holds no glyphs";
  } else if (FT_Get_Char_Index(face, 'A') == 0) {
    problem = "it has no letter A";
  } else if (FT_Set_Char_Size(face, 0, 16 * 64, 72, 72) != 0 ||
             FT_Load_Char(face, 'A', FT_LOAD_RENDER) != 0) {
    problem = "its letters cannot be drawn";
  }
  // The face goes before the library that owns it; it is still null if opening failed.
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return problem;
}

}  // namespace kestrove
