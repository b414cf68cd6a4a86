// Level 1's engine tables: the views and their buttons, the item use rules, the close-up
// windows and the completion condition of every spot. Rows are in the order the level
// numbers them, so each line can be checked against the room's description.
#include <memory>

#include "levels/level1.h"
#include "puzzles/hotspot_scripts.h"

namespace kestrove {

namespace {

constexpr int kItems = 25;
constexpr int kFlags = 50;
constexpr int kSpots = 36;

Table<UseRule> useRules() {
  auto spot = [](int flag, int spotNumber, const char* label = "a1") {
    return zoomSpotRule({flag}, {spotNumber}, {label});
  };
  auto window = [](int flag, int windowNumber) {
    return windowRule({flag}, {windowNumber}, {"a1"});
  };
  return {
      spot(1, 1),          // 1 light bulb: the desk lamp
      spot(2, 2),          // 2 small key: the jewel box
      noUseRule(),         // 3 sheet music: opens window 2
      spot(3, 3),          // 4 screwdriver: the air vent
      spot(21, 21),        // 5 battery: the radio
      spot(4, 4),          // 6 gear: the clockwork cabinet
      window(37, 1),       // 7 magnifying glass: the postcard in window 1
      spot(5, 5),          // 8 door key: the exit door's lock
      spot(19, 19),        // 9 matchbox: the candlestick
      noUseRule(),         // 10 postcard: opens window 1
      spot(10, 11),        // 11 clock hands: the wall clock
      spot(11, 12),        // 12 crank handle: the jack-in-the-box
      spot(15, 15, "a3"),  // 13 blue gem: the bookcase niche, once it is open
      spot(12, 13),        // 14 watering can: the flower pot
      spot(23, 23),        // 15 stained-glass disc: the round window
      spot(31, 32),        // 16 hammer: the ceramic urn
      spot(22, 22),        // 17 cheese: the mouse hole
      noUseRule(),         // 18 scroll: opens window 3
      spot(25, 25),        // 19 coin: the fortune machine
      noUseRule(),         // 20 film canister: opens window 5
      window(40, 4),       // 21 pencil: the notepad in window 4
      spot(28, 29),        // 22 pliers: the wired toolbox
      spot(29, 30),        // 23 film slide: the projector
      spot(35, 36),        // 24 dice cup: the game table
      noUseRule(),         // 25 notepad: opens window 4
  };
}

Table<WindowDef> windows() {
  return {
      {.item = 10},  // 1 postcard
      {.item = 3},   // 2 sheet music
      {.item = 18},  // 3 scroll
      {.item = 25},  // 4 notepad
      {.item = 20,
       .kinds = {0},
       .values = {23}},  // 5 film canister: used up once the slide is taken
  };
}

Table<Table<Condition>> completion() {
  auto f = [](int k) { return Table<Condition>{Condition::flag(k)}; };
  auto t = [](int item) { return Table<Condition>{Condition::taken(item)}; };
  return {
      f(18), t(3),  t(5),  t(7),  f(5),  f(13), t(6),  t(9),  t(10),  // spots 1-9
      t(1),  f(20), t(13), f(26), t(15), f(32), t(16), t(17), t(8),   // spots 10-18
      f(7),  t(18),                                                   // spots 19-20
      f(17), t(2),  f(30), t(14), f(8),  t(19), t(20), t(21),         // spots 21-28
      t(4),  f(16), t(22), t(24), t(11), t(12), t(25), f(9),          // spots 29-36
  };
}

}  // namespace

LevelDefinition Level1::definition() {
  LevelDefinition def = levelDefinitionFor(1);
  def.GME_TOTAL = kItems;
  def.flagCount = kFlags;
  def.spotCount = kSpots;
  def.views = {
      {.buttons = {1, 0, 0, 0}, .targets = {"a2", "", "", ""}, .firstSpot = 1, .lastSpot = 9},
      {.buttons = {1, 1, 0, 0}, .targets = {"a3", "a1", "", ""}, .firstSpot = 10, .lastSpot = 20},
      {.buttons = {1, 1, 0, 0}, .targets = {"a4", "a2", "", ""}, .firstSpot = 21, .lastSpot = 28},
      {.buttons = {0, 1, 0, 0}, .targets = {"", "a3", "", ""}, .firstSpot = 29, .lastSpot = 36},
  };
  def.OBJECT_PROC_ARR = useRules();
  def.windows = windows();
  def.completion = completion();
  def.scripts = std::make_shared<HotspotScripts>(spotTable(), windowTable());
  return def;
}

Level1::Level1(Shell& shell, ClipPtr levelClip)
    : LevelEngine(shell, std::move(levelClip), definition()) {}

}  // namespace kestrove
