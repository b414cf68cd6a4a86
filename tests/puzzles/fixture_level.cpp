/*
 * Builds the data the puzzle tests play on: a table of spots, a table of close-up windows, and a
 * level definition that hands both to a HotspotScripts object. Rows are tied together by flag and
 * item numbers, so a spot's room picture, its reward and its door react to the flags named in its
 * row. The tests write the same spot, flag, item and cell numbers as literals, so a changed number
 * here has to be changed there too. The view ranges and the counts in the definition must keep
 * covering the rows.
 */
#include "tests/puzzles/fixture_level.h"

#include <memory>

#include "puzzles/hotspot_scripts.h"

namespace kestrove::fixture {

namespace {

// Level 1's board (3 by 3, numbered row by row) and Level 3's empty-cell slide.
const std::vector<std::vector<int>> kGrid = {
    {2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {4, 6, 2, 8}, {3, 5, 9}, {4, 8}, {7, 9, 5}, {6, 8}};
// Entry k - 1 lists the cells next to cell k, as in kGrid. Here the top and bottom rows have no
// sideways links, so a piece can change columns in the middle row alone: from 1 to 9 it has to go
// 1, 4, 5, 6, 9.
const std::vector<std::vector<int>> kColumns = {{4},       {5}, {6}, {1, 7, 5}, {2, 8, 4, 6},
                                                {3, 9, 5}, {4}, {5}, {6}};
// The glow of the two exchange boards, spots 10 and 14. The board test checks its alpha of 3.
const GlowFilter kGreen{
    .color = 0x00FF00, .alpha = 3, .blurX = 8, .blurY = 8, .strength = 5, .quality = 3};
// The glow of the empty-cell slide, spot 13. A test compares its colour.
const GlowFilter kRed{
    .color = 0xFF0000, .alpha = 5, .blurX = 5, .blurY = 5, .strength = 5, .quality = 5};

}  // namespace

// Rows run in spot order, 1 to 19, matching the view ranges in definition(). The gates 11, 13, 15
// and 17 are set by no row, so a test must set them before those locks can open. A dial's wrap is
// one above its highest value: 6, 6, 4 gives 1 to 5, 1 to 5 and 1 to 3. Spot 9 lists nine taps but
// needs seven. Spots 15 and 16 share item 29 and name both target flags, 26 and 27, while each has
// its own guard flag, 28 or 29.
SpotTable spots() {
  return {
      // View "a1"
      {.spot = 1,
       .view = 1,
       .form = SpotForm::ItemOneShot,
       .flag = 1,
       .reward = {1},
       .room = RoomClip{.when = flag(1), .pictures = {1}}},
      {.spot = 2,
       .view = 1,
       .form = SpotForm::TapOneShot,
       .flag = 2,
       .reward = {3},
       .room = RoomLabel{.when = flag(2), .pictures = {3}}},
      {.spot = 3, .view = 1, .form = SpotForm::ReplayingOneShot, .flag = 3},
      {.spot = 4,
       .view = 1,
       .form = SpotForm::TwoStageChain,
       .flag = 4,
       .laterFlag = 5,
       .firstTrigger = Trigger::Tap,
       .room = RoomLabel{.when = flag(5), .intermediate = flag(4)}},
      {.spot = 5, .view = 1, .form = SpotForm::ChainedAnimation, .flag = 6, .laterFlag = 7},
      {.spot = 6,
       .view = 1,
       .form = SpotForm::ExitLock,
       .flag = 8,
       .room = RoomClip{.when = flag(8)},
       .door = DoorRow{.delayedFlag = 9,
                       .releaseAfterDelay = true,
                       .doorOpenFlag = 8,
                       .exitFlag = 10,
                       .restoreLabel = "a3"}},
      // View "a2"
      {.spot = 7,
       .view = 2,
       .form = SpotForm::LockSpot,
       .flag = 12,
       .reward = {9},
       .room = RoomClip{.when = flag(12), .pictures = {9}},
       .lock = DialLock{.answer = {5, 2, 3}, .wrap = {6, 6, 4}, .gate = 11, .consumed = 8}},
      {.spot = 8,
       .view = 2,
       .form = SpotForm::LockSpot,
       .flag = 14,
       .reward = {10},
       .room = RoomLabel{.when = flag(14), .pictures = {10}},
       .lock =
           ClickCycle{
               .answer = {1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2, 1}, .gate = 13, .consumed = 11}},
      {.spot = 9,
       .view = 2,
       .form = SpotForm::LockSpot,
       .flag = 16,
       .reward = {12},
       .room = RoomLabel{.when = flag(16), .pictures = {12}},
       .lock = OrderClick{.sequence = {1, 1, 2, 2, 2, 2, 3, 3, 3}, .required = 7, .gate = 15}},
      {.spot = 10,
       .view = 2,
       .form = SpotForm::LockSpot,
       .flag = 18,
       .reward = {14},
       .room = RoomClip{.when = flag(18), .pictures = {14}},
       .lock = TokenBoard{.start = {1, 2, 3, 4, 5, 6, 5, 3, 2},
                          .neighbours = kGrid,
                          .goal = {5, 4, 2, 2, 6, 3, 3, 1, 5},
                          .gate = 17,
                          .glow = kGreen,
                          .consumed = 13}},
      {.spot = 11,
       .view = 2,
       .form = SpotForm::ItemInView,
       .reward = {15},
       .room = RoomClip{.when = taken(15)}},
      {.spot = 12, .view = 2, .form = SpotForm::LookToLearn, .flag = 19},
      // View "a3"
      {.spot = 13,
       .view = 3,
       .form = SpotForm::SixLabelLockSpot,
       .flag = 20,
       .laterFlag = 21,
       .reward = {17},
       .room = RoomLabel{.when = flag(21), .pictures = {17}},
       .lock = TokenBoard{.kind = BoardKind::EmptyCell,
                          .start = {1, 2, 3, 5, 5, 5, 5, 5, 5},
                          .neighbours = kColumns,
                          .goal = {5, 5, 5, 5, 5, 5, 2, 3, 1},
                          .glow = kRed,
                          .openDelayMs = 700}},
      {.spot = 14,
       .view = 3,
       .form = SpotForm::SixLabelLockSpot,
       .flag = 24,
       .laterFlag = 25,
       .reward = {20},
       .room = RoomLabel{.when = flag(25), .pictures = {20}},
       .lock = TokenBoard{.start = {1, 2, 3},
                          .neighbours = {{2}, {1, 3}, {2}},
                          .goal = {2, 3, 1},
                          .glow = kGreen},
       .placed = {{.item = 18, .flag = 22}, {.item = 19, .flag = 23}}},
      {.spot = 15,
       .view = 3,
       .form = SpotForm::SharedItemOneShot,
       .flag = 26,
       .reward = {21},
       .room = RoomLabel{.when = flag(26), .pictures = {21}},
       .shared = SharedItem{.item = 29, .targetFlags = {26, 27}, .guardFlag = 28}},
      {.spot = 16,
       .view = 3,
       .form = SpotForm::SharedItemOneShot,
       .flag = 27,
       .reward = {22},
       .room = RoomLabel{.when = flag(27), .pictures = {22}},
       .shared = SharedItem{.item = 29, .targetFlags = {26, 27}, .guardFlag = 29}},
      {.spot = 17,
       .view = 3,
       .form = SpotForm::InnerDoor,
       .flag = 30,
       .room = RoomClip{.when = flag(31)},
       .door = DoorRow{.delayedFlag = 31,
                       .doorOpenFlag = 31,
                       .exitFlag = 32,
                       .door = "door1",
                       .onceFlag = 33,
                       .opensViewFrame = 3,
                       .opensSlot = 1}},
      {.spot = 18,
       .view = 3,
       .form = SpotForm::ExitLock,
       .flag = 34,
       .room = RoomClip{.when = flag(35)},
       .door = DoorRow{.delayedFlag = 35, .doorOpenFlag = 35, .exitFlag = 36}},
      {.spot = 19, .view = 3, .form = SpotForm::RoomViewTarget, .flag = 37},
  };
}

// Flags go on from 38, after the 37 of spot 19, so windows and spots never share one. Window 3
// takes two, 40 and 41, for its two stages.
WindowTable windows() {
  return {
      {.window = 1, .form = WindowForm::LookToLearn, .flag = 38},
      {.window = 2, .form = WindowForm::TapOneShot, .flag = 39, .reward = {25}},
      {.window = 3, .form = WindowForm::TwoStageChain, .flag = 40, .laterFlag = 41, .reward = {28}},
      {.window = 4, .form = WindowForm::RevealOneShot, .flag = 42},
  };
}

// Starts from Level 1's definition, so a field not assigned below keeps Level 1's value. GME_TOTAL
// and spotCount must be set before the tables sized from them. The limits fit the data: item 30 is
// the highest used, and flagCount 45 leaves room for flag 44. View 2 has a target "a3" but a first
// button of 0, the closed way that the inner door of spot 17 opens.
LevelDefinition definition() {
  LevelDefinition def = levelDefinitionFor(1);
  def.recordName = "Kestrove_fixture";
  def.clipSymbol = "Level9Clip";
  def.clipInstance = "MainGameMc9";
  def.GME_TOTAL = 30;
  def.flagCount = 45;
  def.spotCount = 19;
  def.views = {
      {.buttons = {1, 0, 0, 0}, .targets = {"a2", "", "", ""}, .firstSpot = 1, .lastSpot = 6},
      {.buttons = {0, 1, 0, 0}, .targets = {"a3", "a1", "", ""}, .firstSpot = 7, .lastSpot = 12},
      {.buttons = {0, 1, 0, 0},
       .targets = {"", "a2", "", ""},
       .firstSpot = 13,
       .lastSpot = 18,
       .extraScriptSpots = {19}},
  };
  // The tests use items by doing what a matching rule does; the panel only needs rows.
  def.OBJECT_PROC_ARR = Table<UseRule>(def.GME_TOTAL, noUseRule());
  // Starts at 1 because entry 0 of kWindowItems is a filler. The windows get items 24, 26, 27 and
  // 30 in that order, added after any the copied definition already holds.
  for (int k = 1; k <= 4; ++k) def.windows.push_back(WindowDef{.item = kWindowItems[k]});
  // Flag 44 is never set: no spot becomes done, so every one stays zoomable.
  def.completion = Table<Table<Condition>>(def.spotCount, {Condition::flag(44)});
  // A call to definition() builds its own tables and its own scripts object, so two definitions do
  // not share one.
  def.scripts = std::make_shared<HotspotScripts>(spots(), windows());
  return def;
}

}  // namespace kestrove::fixture
