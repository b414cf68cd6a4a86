#pragma once
// Level 1, the study: four views in a row, 36 zoom spots, 25 items, five close-up windows
// and 50 progress flags, one long chain of fourteen dial locks and a tile board, each opened
// by a clue found elsewhere in the room. `Level1` is the engine driven by these tables; the
// spot and window rows are read by the one generic hotspot script (puzzles/).
#include "engine/level_definition.h"
#include "engine/level_engine.h"
#include "puzzles/spot_table.h"

namespace kestrove {

class Level1 : public LevelEngine {
 public:
  Level1(Shell& shell, ClipPtr levelClip);

  // The tables, each built fresh (the engine and the content check keep their own copies).
  static LevelDefinition definition();
  static SpotTable spotTable();
  static WindowTable windowTable();
};

}  // namespace kestrove
