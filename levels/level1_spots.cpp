// Level 1's spot and window rows: which form of hotspot script each spot runs, with its
// flags, reward items, room look and lock. Answers are listed dial by dial (c1 first); the
// clue for each lock is drawn elsewhere in the room in that lock's colour.
#include "levels/level1.h"

namespace kestrove {

namespace {

// The tile board: 3 by 3, cells numbered row by row, each joined to its edge neighbours.
const std::vector<std::vector<int>> kBoardNeighbours = {
    {2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {4, 6, 2, 8}, {3, 5, 9}, {4, 8}, {7, 9, 5}, {6, 8}};
const GlowFilter kBoardGlow{
    .color = 0x00FF00, .alpha = 3, .blurX = 8, .blurY = 8, .strength = 5, .quality = 3};

SpotRow itemOneShot(int spot, int view, int flag, Items reward = {}) {
  return {.spot = spot,
          .view = view,
          .form = SpotForm::ItemOneShot,
          .flag = flag,
          .reward = reward,
          .room = RoomClip{.when = kestrove::flag(flag), .pictures = reward}};
}

SpotRow dialLock(int spot, int view, int solved, int reward, DialLock lock) {
  return {.spot = spot,
          .view = view,
          .form = SpotForm::LockSpot,
          .flag = solved,
          .reward = {reward},
          .room = RoomClip{.when = flag(solved), .pictures = {reward}},
          .lock = lock};
}

}  // namespace

SpotTable Level1::spotTable() {
  return {
      // View "a1": the door wall.
      itemOneShot(1, 1, 1),       // desk lamp: the bulb lights the green panel's clue
      itemOneShot(2, 1, 2, {3}),  // jewel box
      itemOneShot(3, 1, 3, {5}),  // air vent
      itemOneShot(4, 1, 4, {7}),  // clockwork cabinet
      {.spot = 5,
       .view = 1,
       .form = SpotForm::ExitLock,
       .flag = 5,
       .room = RoomClip{.when = flag(5)},
       .door = DoorRow{.delayedFlag = 42,
                        .releaseAfterDelay = true,
                        .doorOpenFlag = 5,
                        .exitFlag = 43,
                        .restoreLabel = "a3"}},
      {.spot = 6, .view = 1, .form = SpotForm::TapOneShot, .flag = 6},           // painting
      dialLock(7, 1, 7, 6, {.answer = {7, 3, 5, 8}, .wrap = {10}, .gate = 19}),  // wall safe
      dialLock(8, 1, 8, 9, {.answer = {4, 9, 7}, .wrap = {10}, .gate = 25}),     // desk drawer
      {.spot = 9,
       .view = 1,
       .form = SpotForm::ItemInView,
       .reward = {10},
       .room = RoomClip{.when = taken(10)}},  // postcard on the chest
      // View "a2": the desk and the bookcase.
      dialLock(10, 2, 9, 1, {.answer = {5, 3, 2, 6}, .wrap = {7}, .gate = 35}),  // dice box
      itemOneShot(11, 2, 10),                                                    // wall clock
      itemOneShot(12, 2, 11, {13}),                                              // jack-in-the-box
      itemOneShot(13, 2, 12),                                                    // flower pot
      dialLock(14, 2, 13, 15, {.answer = {3, 5, 2, 8, 1, 9}, .wrap = {10}, .gate = 6}),  // cabinet
      {.spot = 15,
       .view = 2,
       .form = SpotForm::TwoStageChain,
       .flag = 14,
       .laterFlag = 15,
       .firstTrigger = Trigger::Tap,
       .room = RoomClip{.when = flag(15)}},  // bookcase niche
      dialLock(16, 2, 16, 16, {.answer = {6, 8, 2, 10, 3, 4}, .wrap = {11}, .gate = 29}),  // trunk
      dialLock(17, 2, 17, 17,
               {.answer = {1, 2, 1, 2, 1, 2, 2, 2, 1}, .wrap = {3}, .gate = 21, .delayMs = 500}),
      dialLock(18, 2, 18, 8,
               {.answer = {2, 1, 2, 1, 2, 2, 2, 1, 2, 1, 1, 1, 2, 1, 2}, .wrap = {3}, .gate = 1}),
      itemOneShot(19, 2, 19),  // candlestick
      dialLock(20, 2, 20, 18,
               {.answer = {12, 5, 5}, .wrap = {13, 13, 9}, .gate = 10}),  // clock lock
      // View "a3": the window wall.
      itemOneShot(21, 3, 21),       // radio
      itemOneShot(22, 3, 22, {2}),  // mouse hole
      itemOneShot(23, 3, 23),       // round window
      dialLock(24, 3, 24, 14, {.answer = {7, 3, 5}, .wrap = {8}, .gate = 38, .consumed = 3}),
      {.spot = 25,
       .view = 3,
       .form = SpotForm::ReplayingOneShot,
       .flag = 25,
       .room = RoomClip{.when = flag(25)}},                                     // fortune machine
      dialLock(26, 3, 26, 19, {.answer = {3, 4, 2}, .wrap = {5}, .gate = 12}),  // shape box
      dialLock(27, 3, 27, 20, {.answer = {2, 5, 7, 9}, .wrap = {10}, .gate = 40, .consumed = 25}),
      {.spot = 28, .view = 3, .form = SpotForm::ItemInView, .reward = {21}},  // pencil cup
      // View "a4": the games corner.
      itemOneShot(29, 4, 28, {4}),                                                 // wired toolbox
      itemOneShot(30, 4, 29),                                                      // projector
      dialLock(31, 4, 30, 22, {.answer = {5, 4, 2, 6}, .wrap = {7}, .gate = 23}),  // colour cabinet
      itemOneShot(32, 4, 31, {24}),                                                // ceramic urn
      dialLock(33, 4, 32, 11,
               {.answer = {2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 1, 2}, .wrap = {3}, .gate = 15}),
      dialLock(34, 4, 33, 12,
               {.answer = {1, 2, 1, 2, 2, 1, 2, 1}, .wrap = {3}, .gate = 37, .consumed = 10}),
      {.spot = 35,
       .view = 4,
       .form = SpotForm::LockSpot,
       .flag = 34,
       .reward = {25},
       .room = RoomClip{.when = flag(34), .pictures = {25}},
       .lock = TokenBoard{.start = {1, 2, 3, 4, 5, 6, 5, 3, 2},
                          .neighbours = kBoardNeighbours,
                          .goal = {5, 4, 2, 2, 6, 3, 3, 1, 5},
                          .gate = 39,
                          .glow = kBoardGlow,
                          .consumed = 18}},
      itemOneShot(36, 4, 35),  // game table
  };
}

WindowTable Level1::windowTable() {
  return {
      {.window = 1, .form = WindowForm::ItemOneShot, .flag = 37},  // postcard under the glass
      {.window = 2, .form = WindowForm::LookToLearn, .flag = 38},  // sheet music
      {.window = 3, .form = WindowForm::LookToLearn, .flag = 39},  // scroll
      {.window = 4, .form = WindowForm::ItemOneShot, .flag = 40},  // notepad rubbing
      {.window = 5, .form = WindowForm::TapOneShot, .flag = 41, .reward = {23}},  // film canister
  };
}

}  // namespace kestrove
