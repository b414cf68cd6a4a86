#pragma once
// The fixture level of tests/fixtures/puzzles/puzzles_level.json: one spot of every form
// and a lock face of every kind (its clips are made by make_fixture.py), with the level
// definition that the engine runs it with.
#include "engine/level_definition.h"
#include "puzzles/spot_table.h"

namespace kestrove::fixture {

SpotTable spots();
WindowTable windows();
LevelDefinition definition();  // scripts: HotspotScripts over spots() and windows()

// Items that open the close-up windows 1..4.
constexpr int kWindowItems[] = {0, 24, 26, 27, 30};

}  // namespace kestrove::fixture
