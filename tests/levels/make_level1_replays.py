#!/usr/bin/env python3
"""Writes Level 1's replay scripts (tests/replays/level1_*.txt) and its screen tour
(tests/levels/level1_screens.txt) from one description of the level's solving order.

  python3 tests/levels/make_level1_replays.py           # write every script
  python3 tests/levels/make_level1_replays.py --check   # exit 1 if a committed script differs

The scripts are long (each plays the level up to the point it tests), so they are made
here: a change to the level's order is one edit, and every script follows it. The answers,
flags, rewards and views come from the level's facts file (content/level1_facts.json).
"""
import sys

import replay_writer
from _level_facts import level_facts

FACTS = level_facts(1)
BOARD = FACTS.locks("board")[0]
BOARD_START = FACTS.lock(BOARD)["start"]
BOARD_GOAL = FACTS.lock(BOARD)["goal"]
BOARD_EXCHANGES = [(1, 4), (1, 2), (4, 7), (1, 4), (5, 6), (6, 9), (3, 6), (7, 8)]
EXIT = next(n for n in FACTS.spots() if FACTS.spot(n)["form"] == "exitLock")


def reward_of(spot):
    return (FACTS.reward(spot) or [0])[0]


class Script(replay_writer.Script):
    """Level 1's forms, written from its facts."""

    FACTS = FACTS

    # -- moving about --------------------------------------------------------------------------
    def start(self):
        self("settle", "tap play_btn", "tap next_btns", "tap L1", "settle", "expect level = 1",
             "tap ~/Play_level", "settle", "expect view = 2")

    def continue_after_restart(self):
        self("settle", "tap play_btn", "tap next_btns", "tap L1", "settle", "expect frame ~/LOADBTN = 2",
             "tap ~/LOADBTN")

    # -- the forms -----------------------------------------------------------------------------
    def lock(self, spot):
        row = FACTS.spot(spot)
        answer, solved, reward, consumed = row["lock"]["answer"], row["flag"], reward_of(spot), \
            row["lock"].get("consumes", 0)
        c = self.close_up(spot)
        self.zoom(spot)
        self.shot("spot%02d_a1_closed" % spot)
        self("tap %s/clickmc" % c, "settle", "expect label %s = a2" % c)
        last = self.enter_all_but_last(spot, answer)
        self.shot("spot%02d_a2_lock_face" % spot)
        self("tap %s/c%d" % (c, last), "settle", "expect flag %d = 1" % solved)
        self.shot("spot%02d_a4_open" % spot)
        if consumed:
            self("expect inventory lacks %d" % consumed)
        self("expect label %s = a4" % c, "tap %s/obj%d_0" % (c, reward), "settle",
             "expect inventory contains %d" % reward)
        self.down()

    def use(self, spot):
        item, flag, reward = FACTS.spot(spot)["item"], FACTS.spot(spot)["flag"], reward_of(spot)
        c = self.close_up(spot)
        self.zoom(spot)
        self.shot("spot%02d_a1" % spot)
        self("drag %d %s/hitMc" % (item, c), "settle", "expect flag %d = 1" % flag)
        self.shot("spot%02d_a3" % spot)
        self("expect inventory lacks %d" % item)
        if reward:
            self("tap %s/obj%d_0" % (c, reward), "settle", "expect inventory contains %d" % reward)
        self.down()

    def tap_open(self, spot):
        flag = FACTS.spot(spot)["flag"]
        c = self.close_up(spot)
        self.zoom(spot)
        self.shot("spot%02d_a1" % spot)
        self("tap %s/clickmc" % c, "settle", "expect flag %d = 1" % flag)
        self.shot("spot%02d_a3" % spot)
        self.down()

    def take(self, spot):
        item = reward_of(spot)
        self.zoom(spot)
        self.shot("spot%02d_a1" % spot)
        self("tap %s/obj%d_0" % (self.close_up(spot), item), "settle", "expect taken %d = 1" % item)
        self.down()

    def window(self, k):
        row = FACTS.window(k)
        item, flag, use_item = row["openedBy"], row["flag"], row.get("item", 0)
        self("item %d" % item, "expect window = %d" % k)
        self.shot("window%d_a1" % k)
        if use_item:
            self("drag %d ~/IN_WIN_PAN/in_%d/hitMc" % (use_item, k), "settle")
        self("expect flag %d = 1" % flag)
        if use_item:
            self.shot("window%d_a3" % k)
        self("tap ~/CloseBtn", "settle", "expect window = 0")

    def canister(self, k=5):
        row = FACTS.window(k)
        w, slide = "~/IN_WIN_PAN/in_%d" % k, row["reward"][0]
        self("item %d" % row["openedBy"], "expect window = %d" % k)
        self.shot("window%d_a1" % k)
        self("tap %s/clickmc" % w, "settle", "expect flag %d = 1" % row["flag"])
        self.shot("window%d_a3" % k)
        self("tap %s/obj%d_0" % (w, slide), "settle", "expect inventory contains %d" % slide, "tap ~/CloseBtn",
             "settle")

    def bookcase(self):
        row = FACTS.spot(15)
        c = self.close_up(15)
        self.zoom(15)
        self.shot("spot15_a1")
        self("tap %s/clickmc" % c, "settle", "expect flag %d = 1" % row["flag"])
        self.shot("spot15_a3")
        self("drag %d %s/hitMc" % (row["laterItem"], c), "settle", "expect flag %d = 1" % row["laterFlag"])
        self.shot("spot15_a5")
        self.down()

    def exchange(self, a, b):
        c = self.close_up(BOARD)
        self("tap %s/m%d" % (c, a), "tap %s/m%d" % (c, b), "settle")

    def board(self):
        row = FACTS.spot(BOARD)
        c = self.close_up(BOARD)
        self.zoom(BOARD)
        self.shot("spot%02d_a1_closed" % BOARD)
        self("tap %s/clickmc" % c, "settle")
        self.shot("spot%02d_a2_board_start" % BOARD)
        for a, b in BOARD_EXCHANGES:
            self.exchange(a, b)
        self("expect flag %d = 1" % row["flag"], "expect inventory lacks %d" % row["lock"]["consumes"])
        self.shot("spot%02d_a4_open" % BOARD)
        self("tap %s/obj%d_0" % (c, reward_of(BOARD)), "settle")
        self.down()

    def expect_board(self, symbols):
        for cell, symbol in enumerate(symbols, 1):
            self("expect frame %s/m%d = %d" % (self.close_up(BOARD), cell, symbol))

    def exit_door(self):
        """Drops the door key step by step, so that the moments after it can be checked."""
        self.zoom(EXIT)
        self.shot("spot%02d_a1" % EXIT)
        self("press ~/PAN_MC/CONT_MC/md%d" % FACTS.spot(EXIT)["item"], "move %s/hitMc" % self.close_up(EXIT), "release")

ORDER = [
    ("painting", lambda s: s.tap_open(6)),
    ("14", lambda s: s.lock(14)),
    ("use15", lambda s: s.use(23)),
    ("31", lambda s: s.lock(31)),
    ("use22", lambda s: s.use(29)),
    ("use4", lambda s: s.use(3)),
    ("use5", lambda s: s.use(21)),
    ("17", lambda s: s.lock(17)),
    ("use17", lambda s: s.use(22)),
    ("use2", lambda s: s.use(2)),
    ("win2", lambda s: s.window(2)),
    ("24", lambda s: s.lock(24)),
    ("use14", lambda s: s.use(13)),
    ("26", lambda s: s.lock(26)),
    ("use19", lambda s: s.use(25)),
    ("8", lambda s: s.lock(8)),
    ("use9", lambda s: s.use(19)),
    ("7", lambda s: s.lock(7)),
    ("use6", lambda s: s.use(4)),
    ("take10", lambda s: s.take(9)),
    ("win1", lambda s: s.window(1)),
    ("34", lambda s: s.lock(34)),
    ("use12", lambda s: s.use(12)),
    ("15", lambda s: s.bookcase()),
    ("33", lambda s: s.lock(33)),
    ("use11", lambda s: s.use(11)),
    ("20", lambda s: s.lock(20)),
    ("win3", lambda s: s.window(3)),
    ("35", lambda s: s.board()),
    ("take21", lambda s: s.take(28)),
    ("win4", lambda s: s.window(4)),
    ("27", lambda s: s.lock(27)),
    ("win5", lambda s: s.canister()),
    ("use23", lambda s: s.use(30)),
    ("16", lambda s: s.lock(16)),
    ("use16", lambda s: s.use(32)),
    ("use24", lambda s: s.use(36)),
    ("10", lambda s: s.lock(10)),
    ("use1", lambda s: s.use(1)),
    ("18", lambda s: s.lock(18)),
]
Script.ORDER = ORDER


# -- the scripts ----------------------------------------------------------------------------------

def playthrough(s):
    s.comment("Level 1 from the level-select page to the final page, in one order that completes it:",
              "every lock opened with its clue found, every item used where it belongs.")
    s.start()
    s("expect visible ~/LeftBtn = false")
    s.upto("18")
    s.comment("The door key: the game leaves the zoom by itself 120 ms after the lock's animation,",
              "the door opens, the arrows go, and the end of the level follows.")
    s.exit_door()
    s("wait 200", "expect flag 5 = 1", "expect zoom = 5", "expect locked = true",
      "wait 300", "expect flag 42 = 1", "expect zoom = 0", "expect flag 43 = 1",
      "expect visible ~/RightBtn = false", "expect visible ~/LeftBtn = false", "expect shell LevelCompletbg = true",
      "settle", "expect label StartGameMc/MainGameMc1 = FinalPage", "expect record 1 = empty", "expect locked = false")


# The dial locks in the order that completes the level.
LOCKS_IN_ORDER = [int(step) for step, _ in ORDER if step.isdigit() and int(step) in FACTS.locks("dials")]


def locks_need_clues(s):
    s.comment("Every lock ignores its right answer while its clue has not been found: a new game tries",
              "each answer in the order that completes the level, and no lock opens.")
    s.start()
    for spot in LOCKS_IN_ORDER:
        answer, solved = FACTS.answer(spot), FACTS.spot(spot)["flag"]
        c = s.close_up(spot)
        s.zoom(spot)
        s("tap %s/clickmc" % c, "settle")
        for i, v in enumerate(answer, 1):
            if v > 1:
                s("tap %s/c%d x%d" % (c, i, v - 1))
        s("settle", *["expect frame %s/c%d = %d" % (c, i, v) for i, v in enumerate(answer, 1)])
        s("expect flag %d = 0" % solved, "expect label %s = a2" % c, "expect locked = false")
        s("tap ~/DownBtn", "settle", "expect label %s = a1" % c, "expect zoom = %d" % spot)
        s.down()
        s("expect zoom = 0")
    s.comment("The board laid out as its goal before the scroll has been read does not open either.")
    s.zoom(BOARD)
    s("tap %s/clickmc" % s.close_up(BOARD), "settle")
    for a, b in BOARD_EXCHANGES:
        s.exchange(a, b)
    s.expect_board(BOARD_GOAL)
    s("expect flag %d = 0" % FACTS.spot(BOARD)["flag"], "expect label %s = a2" % s.close_up(BOARD),
      "expect locked = false")


def spot1_clue_until_solved(s):
    s.comment("The desk lamp is the green panel's clue: it stays zoomable after the bulb is in, until",
              "the panel is open; then it is done.")
    s.start()
    s.upto("use1")
    s("expect done 1 = 0")
    s.zoom(1)
    s("expect label %s = a3" % s.close_up(1))
    s.down()
    s("expect label ~/Clip1/m1/m1_2 = a2")
    s.upto("18")
    s.go(1)
    s("expect done 1 = 1", "tap ~/Clip1/m1", "settle", "expect zoom = 0", "expect label ~/Clip1/m1/m1_2 = a2")


def spot25_replays(s):
    s.comment("The fortune machine replays its reels, input locked, every time it is zoomed after the coin;",
              "once the desk drawer is open it is done.")
    s.start()
    s.upto("use19")
    c = s.close_up(25)
    for _ in range(2):
        s.go(3)
        s("tap ~/Clip3/m25", "expect zoom = 25", "expect locked = true", "expect label %s = a2" % c, "settle",
          "expect label %s = a3" % c, "expect locked = false", "expect frame %s = 10" % c)
        s.down()
    s("expect done 25 = 0")
    s.upto("8")
    s.go(3)
    s("expect done 25 = 1", "tap ~/Clip3/m25", "settle", "expect zoom = 0")


def window5_uses_canister(s):
    s.comment("Taking the film slide out of the canister uses the canister up at once, while its window",
              "stays open; closing the window leaves nothing to reopen it with.")
    s.start()
    s.upto("27")
    w = "~/IN_WIN_PAN/in_5"
    s("expect inventory contains 20", "item 20", "expect window = 5", "expect label %s = a1" % w,
      "tap %s/clickmc" % w, "expect locked = true", "settle", "expect flag 41 = 1", "expect label %s = a3" % w,
      "expect locked = false", "tap %s/obj23_0" % w, "expect inventory lacks 20", "expect window = 5",
      "expect visible %s/obj23_0 = false" % w, "settle", "expect inventory contains 23", "expect window = 5",
      "tap ~/CloseBtn", "settle", "expect window = 0", "expect taken 20 = 1", "expect taken 23 = 1")


def solve_with_last_tap_checked(s, spot):
    answer, item, solved, reward = FACTS.answer(spot), FACTS.lock(spot)["consumes"], FACTS.spot(spot)["flag"], \
        reward_of(spot)
    c = s.close_up(spot)
    s.zoom(spot)
    s("tap %s/clickmc" % c, "settle")
    last = s.enter_all_but_last(spot, answer)
    s("expect flag %d = 0" % solved, "expect inventory contains %d" % item, "tap %s/c%d" % (c, last),
      "expect inventory lacks %d" % item, "expect flag %d = 0" % solved, "expect locked = true", "settle",
      "expect flag %d = 1" % solved, "tap %s/obj%d_0" % (c, reward), "settle")
    s.down()


def clue_items_at_solving_tap(s):
    s.comment("The clue items leave the panel at the tap that solves their lock: the sheet music at the",
              "music box, the postcard at the yellow switches, the notepad at the briefcase and the",
              "scroll at the tile board. The music box also shows that a clue found while its lock face",
              "is open counts from the next dial tap.")
    s.start()
    s.upto("use2")
    c = s.close_up(24)
    s.zoom(24)
    s("tap %s/clickmc" % c, "settle", "tap %s/c1 x6" % c, "tap %s/c2 x2" % c, "tap %s/c3 x4" % c, "settle",
      "expect flag 24 = 0", "expect label %s = a2" % c,
      "item 3", "expect window = 2", "expect flag 38 = 1", "tap ~/CloseBtn", "settle",
      "expect label %s = a2" % c, "expect frame %s/c1 = 7" % c,
      "tap %s/c1 x6" % c, "expect flag 24 = 0", "expect inventory contains 3",
      "tap %s/c1" % c, "expect inventory lacks 3", "expect locked = true", "expect label %s = a2" % c,
      "settle", "expect flag 24 = 1", "expect label %s = a4" % c, "expect locked = false",
      "tap %s/obj14_0" % c, "settle")
    s.down()
    s.skip("win2")
    s.skip("24")
    s.upto("win1")
    solve_with_last_tap_checked(s, 34)
    s.skip("34")
    s.upto("win3")
    s.zoom(BOARD)
    b = s.close_up(BOARD)
    s("tap %s/clickmc" % b, "settle")
    for a, z in BOARD_EXCHANGES[:-1]:
        s.exchange(a, z)
    s("expect inventory contains 18", "tap %s/m7" % b, "tap %s/m8" % b, "expect inventory contains 18", "wait 500",
      "expect inventory lacks 18", "expect flag 34 = 1", "settle", "tap %s/obj25_0" % b, "settle")
    s.down()
    s.skip("35")
    s.upto("win4")
    solve_with_last_tap_checked(s, 27)


def spot15_two_stages(s):
    s.comment("The bookcase's two stages: the blue gem dropped on the closed books does nothing; a tap",
              "opens the niche, and only then does the gem go in. Each stage is restored on return.")
    s.start()
    s.upto("use12")
    c = s.close_up(15)
    s.zoom(15)
    s("expect label %s = a1" % c, "drag 13 %s" % c, "expect flag 15 = 0", "expect inventory contains 13",
      "expect label %s = a1" % c, "tap %s/clickmc" % c, "expect locked = true", "settle", "expect flag 14 = 1",
      "expect label %s = a3" % c, "expect locked = false")
    s.down()
    s("expect label ~/Clip2/m15/m15_2 = a1")
    s.zoom(15)
    s("expect label %s = a3" % c, "drag 13 %s/hitMc" % c, "expect flag 15 = 1", "expect inventory lacks 13",
      "settle", "expect label %s = a5" % c, "expect locked = false")
    s.down()
    s("expect label ~/Clip2/m15/m15_2 = a2", "expect done 15 = 0")
    s.zoom(15)
    s("expect label %s = a5" % c)
    s.down()


def board(s):
    s.comment("The tile board: a tap on a tile that is not next to the lit one drops the selection after",
              "50 ms; neighbours exchange their tiles; a reopened board starts over; eight exchanges lay",
              "out the scroll's goal, which opens the board once the scroll has been read.")
    s.start()
    c = s.close_up(BOARD)
    s.zoom(BOARD)
    s("tap %s/clickmc" % c, "settle")
    s.expect_board(BOARD_START)
    s("tap %s/m1" % c, "tap %s/m5" % c, "expect locked = true", "wait 60", "expect locked = false")
    s.expect_board(BOARD_START)
    s("tap %s/m1" % c, "tap %s/m2" % c, "expect locked = true", "settle", "expect locked = false")
    s.expect_board([2, 1] + BOARD_START[2:])
    s("tap %s/m1" % c, "tap %s/m1" % c, "settle")
    s.expect_board([2, 1] + BOARD_START[2:])
    s("tap ~/DownBtn", "settle", "tap %s/clickmc" % c, "settle")
    s.expect_board(BOARD_START)
    cells = BOARD_START[:]
    for a, b in BOARD_EXCHANGES:
        s.exchange(a, b)
        cells[a - 1], cells[b - 1] = cells[b - 1], cells[a - 1]
        s.expect_board(cells)
    s("expect flag 34 = 0", "tap ~/DownBtn", "settle")
    s.down()
    s.upto("win3")
    s.zoom(BOARD)
    s("tap %s/clickmc" % c, "settle")
    for a, b in BOARD_EXCHANGES:
        s.exchange(a, b)
    s("expect flag 34 = 1", "expect label %s = a4" % c, "expect inventory lacks 18", "tap %s/obj25_0" % c,
      "settle", "expect inventory contains 25")
    s.down()
    s("expect label ~/Clip4/m35/m35_2 = a2", "expect visible ~/Clip4/m35/m35_2/obj25_0 = false")


def save_home_continue(s):
    s.comment("Home, then continue: the flags, the panel's order, the opened spots and the open lock",
              "faces all come back from the record.")
    s.start()
    s.upto("use2")
    s("expect inventory = 3")
    s.go(1)
    s("expect label ~/Clip1/m2/m2_2 = a2", "expect visible ~/Clip1/m2/m2_2/obj3_0 = false",
      "tap ~/HOME_BTN", "tap ~/HomeMc/hmeYesBtn", "settle", "expect screen = a4", "expect record 1 = saved",
      "tap L1", "settle", "expect frame ~/LOADBTN = 2", "tap ~/LOADBTN", "settle", "expect view = 2",
      "expect inventory = 3")
    s(*["expect flag %d = 1" % f for f in (2, 3, 6, 13, 17, 21, 22, 23, 28, 30)])
    s("expect label ~/Clip1/m2/m2_2 = a2", "expect visible ~/Clip1/m2/m2_2/obj3_0 = false",
      "expect label ~/Clip1/m3/m3_2 = a2", "expect done 2 = 1", "expect done 6 = 1",
      "tap ~/Clip1/m2", "settle", "expect zoom = 0")
    s.view = 1
    s.zoom(7)
    s("expect label %s = a1" % s.close_up(7))
    s.down()
    s.go(2)
    s("expect label ~/Clip2/m14/m14_2 = a2", "expect visible ~/Clip2/m14/m14_2/obj15_0 = false",
      "expect done 14 = 1")
    s.comment("Play goes on from here.")
    s.upto("18")


def save_zoomed_continue(s):
    s.comment("The app going to the background while zoomed into a lock with a half-entered answer:",
              "a fresh start continues zoomed into that spot, its close-up restored from the flags.")
    s.start()
    s.upto("use2")
    c = s.close_up(24)
    s.zoom(24)
    s("tap %s/clickmc" % c, "settle", "tap %s/c1 x3" % c, "app background", "expect record 1 = saved", "restart")
    s.continue_after_restart()
    s("settle", "expect view = 4", "expect zoom = 24", "expect frame ~/Clip3/m24 = 2", "expect label %s = a1" % c,
      "expect visible ~/DownBtn = true", "expect visible ~/RightBtn = false", "expect inventory = 3",
      "tap %s/clickmc" % c, "settle", "expect frame %s/c1 = 1" % c,
      "tap ~/DownBtn", "settle", "expect zoom = 24", "tap ~/DownBtn", "settle", "expect zoom = 0",
      "expect visible ~/RightBtn = true")
    s.view = 3
    s.upto("24")


def exit_continue(s):
    s.comment("The app goes to the background while the exit door opens: the continued game shows the",
              "door open and hands over to the end of the level again, ending on the final page.")
    s.start()
    s.upto("18")
    s.exit_door()
    s("wait 500", "expect flag 43 = 1", "expect zoom = 0", "app background", "expect record 1 = saved", "restart")
    s.continue_after_restart()
    s("expect label ~/Clip1/m5/m5_2 = a2", "expect label ~/Clip1/m5/m5_2/door = a3", "settle",
      "expect label StartGameMc/MainGameMc1 = FinalPage", "expect record 1 = empty")


def screens(s):
    s.comment("A tour of every screen of Level 1 for its contact sheet (tools/contact_sheet.py): the play",
              "page, each view before and after, every close-up's faces, every window, the final page.")
    s("settle", "tap play_btn", "tap next_btns", "tap L1", "settle")
    s.shot("00_play_page")
    s("tap ~/Play_level", "settle")
    for v in (1, 2, 3, 4):
        s.go(v)
        s.shot("01_view%d_start" % v)
    s.upto("18")
    for v in (1, 2, 3, 4):
        s.go(v)
        s.shot("02_view%d_done" % v)
    s.exit_door()
    s("wait 200")
    s.shot("spot05_a2_key_turns")
    s("wait 450")
    s.shot("spot05_door_opening")
    s("settle")
    s.shot("99_final_page")


SCRIPTS = {
    "tests/replays/level1_playthrough.txt": playthrough,
    "tests/replays/level1_locks_need_clues.txt": locks_need_clues,
    "tests/replays/level1_spot1_clue_until_solved.txt": spot1_clue_until_solved,
    "tests/replays/level1_spot25_replays.txt": spot25_replays,
    "tests/replays/level1_window5_uses_canister.txt": window5_uses_canister,
    "tests/replays/level1_clue_items_at_solving_tap.txt": clue_items_at_solving_tap,
    "tests/replays/level1_spot15_two_stages.txt": spot15_two_stages,
    "tests/replays/level1_board.txt": board,
    "tests/replays/level1_save_home_continue.txt": save_home_continue,
    "tests/replays/level1_save_zoomed_continue.txt": save_zoomed_continue,
    "tests/replays/level1_exit_continue.txt": exit_continue,
    "tests/levels/level1_screens.txt": screens,
}


if __name__ == "__main__":
    sys.exit(replay_writer.main(Script, SCRIPTS, screens, "tests/levels/make_level1_replays.py"))
