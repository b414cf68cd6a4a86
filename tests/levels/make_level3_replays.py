#!/usr/bin/env python3
"""Writes Level 3's replay scripts (tests/replays/level3_*.txt) and its screen tour
(tests/levels/level3_screens.txt) from one solving order, with every answer, board, flag,
item and view read from content/level3_facts.json.

  python3 tests/levels/make_level3_replays.py           # write every script
  python3 tests/levels/make_level3_replays.py --check   # exit 1 if a committed script differs
"""
import collections
import sys

import replay_writer
from _level_facts import level_facts

facts = level_facts(3)

SPOTS, WINDOWS = facts.spot_rows, facts.window_rows


def window_of(item):
    return next(k for k, w in WINDOWS.items() if w["openedBy"] == item)


def board_moves(n):
    """The shortest list of moves (cell, cell) from the board's start to its goal: exchanges
    of neighbours, or a piece sliding into a neighbouring empty cell."""
    lock = facts.lock(n)
    start, goal = tuple(lock["start"]), tuple(lock["goal"])
    empty = lock.get("emptyFrame", 5)
    near = lock["neighbours"]
    seen, queue = {start: None}, collections.deque([start])
    while queue:
        cells = queue.popleft()
        if cells == goal:
            break
        for a in range(len(cells)):
            for b in near[a]:
                b -= 1
                if lock["board"] == "emptyCell" and (cells[a] == empty or cells[b] != empty):
                    continue
                nxt = list(cells)
                nxt[a], nxt[b] = nxt[b], nxt[a]
                nxt = tuple(nxt)
                if nxt not in seen:
                    seen[nxt] = (cells, (a + 1, b + 1))
                    queue.append(nxt)
    moves, cells = [], goal
    while seen[cells]:
        cells, move = seen[cells]
        moves.append(move)
    return moves[::-1]


class Script(replay_writer.Script):
    """Level 3's forms, written from its facts."""

    FACTS = facts

    # -- moving about --------------------------------------------------------------------------
    def unlock(self):
        """From the start to the level-select page, and level 3 opened by its rewarded video."""
        self("ads fill", "settle", "ads close", "tap play_btn", "tap next_btns", "settle", "expect screen = a4",
             "expect frame L3 = 2", "tap L3", "expect y level_ad = 0", "tap level_ad/levelYes", "settle",
             "ads close", "expect frame L3 = 1")

    def start(self):
        self.unlock()
        self("tap L3", "settle", "expect level = 3", "expect label StartGameMc/MainGameMc3 = PLAYPAGE",
             "tap ~/Play_level", "settle", "expect view = 2")

    def continue_after_restart(self):
        self.unlock()
        self("tap L3", "settle", "expect frame ~/LOADBTN = 2", "tap ~/LOADBTN")

    def take_rewards(self, spot, where=None):
        for k in facts.reward(spot):
            self("tap %s/obj%d_0" % (where or self.close_up(spot), k), "settle", "expect inventory contains %d" % k)

    # -- the forms -----------------------------------------------------------------------------
    def use(self, spot, item=None, label="a1", flag=None, take=True):
        """Drops the spot's item on its close-up and takes what it offers."""
        row = SPOTS[spot]
        item = item or row["item"]
        flag = flag or row["flag"]
        c = self.close_up(spot)
        self.zoom(spot)
        self("expect label %s = %s" % (c, label))
        self.shot("spot%02d_%s" % (spot, label))
        self("drag %d %s/hitMc" % (item, c), "settle", "expect flag %d = 1" % flag)
        self.shot("spot%02d_%s_done" % (spot, label))
        if take:
            self.take_rewards(spot)
        self.down()

    def take(self, spot):
        self.zoom(spot)
        self.shot("spot%02d_a1" % spot)
        self.take_rewards(spot)
        self.down()

    def look(self, spot):
        self.zoom(spot)
        self.shot("spot%02d_a1" % spot)
        self("expect flag %d = 1" % SPOTS[spot]["flag"])
        self.down()

    def open_face(self, spot):
        c = self.close_up(spot)
        self.zoom(spot)
        self.shot("spot%02d_a1_closed" % spot)
        self("tap %s/clickmc" % c, "settle", "expect label %s = a2" % c)

    def cycle(self, spot):
        lock = facts.lock(spot)
        c = self.close_up(spot)
        self.open_face(spot)
        last = self.enter_all_but_last(spot, lock["answer"])
        self.shot("spot%02d_a2_lock_face" % spot)
        self("tap %s/c%d" % (c, last), "settle", "expect flag %d = 1" % SPOTS[spot]["flag"],
             "expect label %s = a4" % c)
        if lock.get("consumes"):
            self("expect inventory lacks %d" % lock["consumes"])
        self.shot("spot%02d_a4_open" % spot)
        self.take_rewards(spot)
        self.down()

    def order(self, spot):
        lock = facts.lock(spot)
        c = self.close_up(spot)
        self.open_face(spot)
        taps = lock["sequence"][:lock["required"]]
        runs = [[taps[0], 1]]
        for b in taps[1:]:
            if b == runs[-1][0]:
                runs[-1][1] += 1
            else:
                runs.append([b, 1])
        self.shot("spot%02d_a2_lock_face" % spot)
        for b, count in runs:
            self("tap %s/c%d x%d" % (c, b, count))
        self("expect flag %d = 1" % SPOTS[spot]["flag"], "expect label %s = a4" % c)
        self.shot("spot%02d_a4_open" % spot)
        self.take_rewards(spot)
        self.down()

    by_drag = False  # boards moved by a drag from a token onto its cell, not by two taps

    def moves(self, spot, moves=None):
        c = self.close_up(spot)
        for a, b in moves if moves is not None else board_moves(spot):
            if self.by_drag:
                self("press %s/m%d" % (c, a), "move %s/m%d" % (c, b), "release", "settle")
            else:
                self("tap %s/m%d" % (c, a), "tap %s/m%d" % (c, b), "settle")

    def expect_board(self, spot, cells):
        self(*["expect frame %s/m%d = %d" % (self.close_up(spot), i, v) for i, v in enumerate(cells, 1)])

    def board(self, spot):
        """Spot 11: the lock face is the board."""
        c = self.close_up(spot)
        self.open_face(spot)
        self.expect_board(spot, facts.lock(spot)["start"])
        self.shot("spot%02d_a2_board" % spot)
        self.moves(spot)
        self("expect flag %d = 1" % SPOTS[spot]["flag"], "expect label %s = a4" % c)
        if facts.lock(spot).get("consumes"):
            self("expect inventory lacks %d" % facts.lock(spot)["consumes"])
        self.shot("spot%02d_a4_open" % spot)
        self.take_rewards(spot)
        self.down()

    def first_face(self, spot):
        """A six-label lock up to its first face."""
        self.open_face(spot)

    def six_label(self, spot):
        """Spots 3 and 18: the first face takes the item (or the two parts), the board opens."""
        row = SPOTS[spot]
        c = self.close_up(spot)
        self.first_face(spot)
        if row.get("placed"):
            for i, part in enumerate(row["placed"], 1):
                self("drag %d %s/hitMc" % (part["item"], c), "settle", "expect flag %d = 1" % part["flag"])
                if i < len(row["placed"]):  # the last part plays the face on
                    self("expect visible %s/s_%d = true" % (c, part["item"]))
                    self.shot("spot%02d_a2_placed_%d" % (spot, part["item"]))
        else:
            self("drag %d %s/hitMc" % (row["item"], c), "settle")
        self("expect flag %d = 1" % row["flag"], "expect label %s = a4" % c)
        self.expect_board(spot, facts.lock(spot)["start"])
        self.shot("spot%02d_a4_board" % spot)
        self.moves(spot)
        self("expect flag %d = 1" % row["laterFlag"], "expect label %s = a6" % c)
        self.shot("spot%02d_a6_open" % spot)
        self.take_rewards(spot)
        self.down()

    def two_stage(self, spot):
        row = SPOTS[spot]
        self.use(spot, take=False)
        self("expect label %s = a4" % self.room(spot))
        self.use(spot, item=row["laterItem"], label="a3", flag=row["laterFlag"])

    def window(self, k, tap=False):
        w = WINDOWS[k]
        path = "~/IN_WIN_PAN/in_%d" % k
        if w["form"] == "revealOneShot":  # caught as it plays by itself the first time
            self("tap ~/PAN_MC/CONT_MC/md%d" % w["openedBy"], "expect window = %d" % k, "wait 130")
            self.shot("window%d_a2_reveal" % k)
            self("settle")
        else:
            self("item %d" % w["openedBy"], "expect window = %d" % k)
            self.shot("window%d_a1" % k)
        if tap:
            self("tap %s/clickmc" % path, "settle")
        for item, flag in ((w.get("item"), w["flag"]), (w.get("laterItem"), w.get("laterFlag"))):
            if item:
                self("drag %d %s/hitMc" % (item, path), "settle")
            if flag:
                self("expect flag %d = 1" % flag)
        self.shot("window%d_done" % k)
        for item in w.get("reward", []):
            self("tap %s/obj%d_0" % (path, item), "settle", "expect inventory contains %d" % item,
                 "expect inventory lacks %d" % w["openedBy"])
        self("tap ~/CloseBtn", "settle", "expect window = 0")

    def exit_door(self):
        """Drops the door key step by step, so that the moments after it can be checked."""
        row = SPOTS[24]
        self.zoom(24)
        self.shot("spot24_a1")
        self("press ~/PAN_MC/CONT_MC/md%d" % row["item"], "move %s/hitMc" % self.close_up(24), "release")


# The first order that completes the level, step by step.
ORDER = [
    ("take6", lambda s: s.take(8)),
    ("take17", lambda s: s.take(20)),
    ("look19", lambda s: s.look(19)),
    ("4", lambda s: s.cycle(4)),
    ("use3", lambda s: s.use(16)),
    ("6", lambda s: s.order(6)),
    ("23", lambda s: s.two_stage(23)),
    ("use19", lambda s: s.use(7)),
    ("13", lambda s: s.cycle(13)),
    ("use11", lambda s: s.use(2)),
    ("17", lambda s: s.cycle(17)),
    ("use14", lambda s: s.use(15)),
    ("win1", lambda s: s.window(window_of(13))),
    ("11", lambda s: s.board(11)),
    ("use9on5", lambda s: s.use(5)),
    ("use9on10", lambda s: s.use(10)),
    ("18", lambda s: s.six_label(18)),
    ("win3", lambda s: s.window(window_of(15))),
    ("use20", lambda s: s.use(1)),
    ("use1", lambda s: s.use(9)),
    ("win2", lambda s: s.window(window_of(7), tap=True)),
    ("14", lambda s: s.cycle(14)),
    ("use12", lambda s: s.use(21)),
    ("use18", lambda s: s.use(22)),
    ("12", lambda s: s.cycle(12)),
    ("3", lambda s: s.six_label(3)),
]
Script.ORDER = ORDER


def door_opens(s):
    """The door key in the exit lock: the zoom is left by itself, the door opens, the arrows
    go, and the end of the level follows."""
    row, door = SPOTS[24], SPOTS[24]["door"]
    s.exit_door()
    s("wait 100", "expect flag %d = 1" % row["flag"], "expect zoom = 24", "expect locked = true",
      "wait 400", "expect flag %d = 1" % door["delayedFlag"], "expect zoom = 0",
      "expect flag %d = 1" % door["exitFlag"], "expect visible ~/RightBtn = false", "expect visible ~/LeftBtn = false",
      "expect shell LevelCompletbg = true")


# -- the scripts ----------------------------------------------------------------------------------

def playthrough(s):
    s.comment("Level 3 from the level-select page, with its unlock, to the final page, in one order that",
              "completes it: every lock opened with its clue found, every item used where it belongs.")
    s.start()
    s("expect visible ~/LeftBtn = false", "expect visible ~/RightBtn = true", "expect inventory = ")
    s.upto("use14")
    s("expect inventory = 13 6")
    s.upto("11")
    s("expect inventory lacks 13", "expect inventory = 9 6")
    s.upto("use9on5")
    s("expect inventory contains 9", "expect flag 34 = 0")
    s.upto("use9on10")
    s("expect inventory lacks 9", "expect flag 35 = 1", "expect taken 9 = 1", "expect inventory = 8 4 6")
    s.upto("18")
    s("expect inventory = 16 15 6", "expect label %s = a3" % s.room(18))
    s.upto("3")
    s("expect inventory = 2")
    s.comment("Every spot but the door is done: each view, armed again, finds none to zoom.")
    for v in (1, 2, 3, 4):
        s.go(v)
        s(*["expect done %d = 1" % n for n in facts.spots_of_view(v) if n != 24])
    door_opens(s)
    s("settle", "ads close", "settle", "expect label StartGameMc/MainGameMc3 = FinalPage", "expect record 3 = empty",
      "expect locked = false", "expect screen = a5")


def item9_either_order(s):
    s.comment("The star key opens two drawers: used on the chest (spot 10) first, it stays in the panel,",
              "hidden only while the chest opens; the second use, on the drawer (spot 5), uses it up.",
              "The playthrough uses it the other way round.")
    s.start()
    s.upto("11")
    s.skip("use9on5")
    c = s.close_up(10)
    s.zoom(10)
    s.comment("Dropped on the chest, the key hides in the panel while the chest opens, then shows again.")
    s("press ~/PAN_MC/CONT_MC/md9", "move %s/hitMc" % c, "release", "expect flag 10 = 1",
      "expect visible ~/PAN_MC/CONT_MC/md9 = false", "expect label %s = a2" % c, "settle",
      "expect label %s = a3" % c, "expect visible ~/PAN_MC/CONT_MC/md9 = true")
    s.take_rewards(10)
    s.down()
    s("expect inventory contains 9", "expect flag 35 = 0", "expect flag 6 = 0", "expect done 10 = 1")
    s.use(5)
    s("expect inventory lacks 9", "expect flag 34 = 1", "expect flag 35 = 0", "expect inventory contains 4",
      "expect inventory contains 8")
    s.skip("use9on10")
    s.upto("3")


def one_placed_part(s):
    s.comment("The orrery with only the sun disc set: its picture shows, the close-up stays on the",
              "sockets; back out, leave and come back, and the disc is still there.")
    s.start()
    s.upto("use9on10")
    c = s.close_up(18)
    s.first_face(18)
    s("drag 4 %s/hitMc" % c, "settle", "expect flag 18 = 1", "expect flag 19 = 0", "expect flag 20 = 0",
      "expect label %s = a2" % c, "expect visible %s/s_4 = true" % c, "expect visible %s/s_8 = false" % c,
      "expect inventory lacks 4", "expect inventory contains 8")
    s("tap ~/DownBtn", "settle", "expect label %s = a1" % c, "expect visible %s/s_4 = true" % c,
      "expect visible %s/s_8 = false" % c)
    s.down()
    s("expect zoom = 0")
    s.go(3)
    s.go(4)
    s.zoom(18)
    s("expect visible %s/s_4 = true" % c, "tap %s/clickmc" % c, "settle", "expect label %s = a2" % c,
      "expect visible %s/s_4 = true" % c, "expect visible %s/s_8 = false" % c,
      "drag 8 %s/hitMc" % c, "settle", "expect flag 20 = 1", "expect label %s = a4" % c)
    s.moves(18)
    s("expect flag 21 = 1")
    s.take_rewards(18)
    s.down()
    s.skip("18")
    s.upto("3")


def window1_reveal_once(s):
    s.comment("The star chart unfolds by itself, input locked, the first time; opened again it shows",
              "the planets at once with the input free.")
    s.start()
    s.upto("use14")
    w = "~/IN_WIN_PAN/in_1"
    s("tap ~/PAN_MC/CONT_MC/md13", "expect window = 1", "expect locked = true", "expect label %s = a2" % w,
      "settle",
      "expect flag 30 = 1", "expect label %s = a3" % w, "expect locked = false", "tap ~/CloseBtn", "settle",
      "item 13", "expect window = 1", "expect label %s = a3" % w, "expect locked = false", "tap ~/CloseBtn",
      "settle", "expect inventory contains 13")
    s.skip("win1")
    s.upto("11")


def spot23_intermediate(s):
    s.comment("The astronomical clock after its pendulum: the room shows it hung (look a4), and the",
              "close-up reopens at a3, waiting for the winding key.")
    s.start()
    s.upto("6")
    c = s.close_up(23)
    s.use(23, take=False)
    s("expect label %s = a4" % s.room(23), "expect flag 26 = 0")
    s.go(3)
    s.go(4)
    s("expect label %s = a4" % s.room(23))
    s.zoom(23)
    s("expect label %s = a3" % c, "expect locked = false", "drag 17 %s/hitMc" % c, "settle", "expect flag 26 = 1",
      "expect label %s = a5" % c)
    s.take_rewards(23)
    s.down()
    s("expect label %s = a3" % s.room(23))
    s.skip("23")
    s.upto("use19")


def spot11_gate(s):
    s.comment("The planet rail laid out right before the star chart has been seen does not open; the",
              "chart opened over the rail, a planet tapped twice (a rejected second tap) opens it as it",
              "stands.")
    s.start()
    s.upto("use14")
    c = s.close_up(11)
    s.open_face(11)
    s.moves(11)
    s.expect_board(11, facts.lock(11)["goal"])
    s("expect flag 11 = 0", "expect label %s = a2" % c, "expect locked = false")
    s.window(window_of(13))
    s.skip("win1")
    s("expect label %s = a2" % c, "expect flag 11 = 0")
    s.expect_board(11, facts.lock(11)["goal"])
    s("tap %s/m1" % c, "tap %s/m1" % c, "settle", "expect flag 11 = 1", "expect label %s = a4" % c,
      "expect inventory lacks 13")
    s.take_rewards(11)
    s.down()
    s.skip("11")
    s.upto("use9on10")


def spot19_done_after_4(s):
    s.comment("The constellation chart is the star-lamp panel's clue: it zooms until the panel opens,",
              "then it is done.")
    s.start()
    s.upto("look19")
    s("expect done 19 = 0")
    s.look(19)
    s.upto("4")
    s.go(4)
    s("expect done 19 = 1", "tap %s" % s.room(19), "settle", "expect zoom = 0")
    s.upto("use3")


def save_continue(s):
    s.comment("The app goes to the background in the middle of each board and with one part placed; every",
              "fresh start continues zoomed into that spot with the flags kept, the board back at its start.")
    s.start()
    s.upto("win1")
    c = s.close_up(11)
    s.open_face(11)
    s.moves(11, board_moves(11)[:1])

    def background_and_continue(spot, label):
        s("app background", "expect record 3 = saved", "restart")
        s.continue_after_restart()
        s("settle", "expect view = %d" % (facts.view_of(spot) + 1), "expect zoom = %d" % spot,
          "expect label %s = %s" % (s.close_up(spot), label))
        s.view = facts.view_of(spot)

    background_and_continue(11, "a1")
    s("expect flag 30 = 1", "expect inventory = 13 6")
    s("tap %s/clickmc" % c, "settle")
    s.expect_board(11, facts.lock(11)["start"])
    s.moves(11)
    s("expect flag 11 = 1")
    s.take_rewards(11)
    s.down()
    s.skip("11")
    s.upto("use9on10")
    c = s.close_up(18)
    s.first_face(18)
    s("drag 4 %s/hitMc" % c, "settle", "expect flag 18 = 1")
    background_and_continue(18, "a1")
    s("expect visible %s/s_4 = true" % c, "expect visible %s/s_8 = false" % c, "tap %s/clickmc" % c, "settle",
      "expect visible %s/s_4 = true" % c, "drag 8 %s/hitMc" % c, "settle", "expect flag 20 = 1")
    s.moves(18, board_moves(18)[:2])
    background_and_continue(18, "a4")
    s.expect_board(18, facts.lock(18)["start"])
    s.moves(18)
    s("expect flag 21 = 1")
    s.take_rewards(18)
    s.down()
    s.skip("18")
    s.upto("12")
    c = s.close_up(3)
    s.first_face(3)
    s("drag 10 %s/hitMc" % c, "settle", "expect flag 3 = 1", "expect label %s = a4" % c)
    s.moves(3, board_moves(3)[:3])
    background_and_continue(3, "a4")
    s.expect_board(3, facts.lock(3)["start"])
    s.moves(3)
    s("expect flag 4 = 1")
    s.take_rewards(3)
    s.down()
    s.skip("3")
    s.go(4)
    door_opens(s)


def boards_by_drag(s):
    s.comment("Every board solved by dragging each token onto the cell it moves to, in the playthrough's",
              "order: each drag makes the move of its two taps, and each board opens as by taps. A drag",
              "onto a cell the token may not move to does nothing.")
    s.start()
    s.by_drag = True
    s.upto("win1")
    c = s.close_up(11)
    s.open_face(11)
    s("press %s/m1" % c, "move %s/m3" % c, "release", "settle", "expect locked = false")
    s.expect_board(11, facts.lock(11)["start"])
    s.moves(11)
    s("expect flag %d = 1" % SPOTS[11]["flag"], "expect label %s = a4" % c)
    s.take_rewards(11)
    s.down()
    s.skip("11")
    s.upto("3")
    s.go(4)
    door_opens(s)


def exit_continue(s):
    s.comment("The app goes to the background while the exit door opens: the continued game is over, so",
              "Continue shows the final page at once, with no view shown, no play and no timer.")
    s.start()
    s.upto("3")
    s.go(4)
    door_opens(s)
    s("app background", "expect record 3 = saved", "expect flag 29 = 1", "restart")
    s.continue_after_restart()
    s("expect label StartGameMc/MainGameMc3 = FinalPage", "expect record 3 = empty", "expect shell GAME_STARTED = false",
      "wait 3000", "settle", "expect label StartGameMc/MainGameMc3 = FinalPage", "expect locked = false")


def screens(s):
    s.comment("A tour of every screen of Level 3 for its contact sheet (tools/contact_sheet.py): the play",
              "page, each view before and after, every close-up's faces, every window, the final page.")
    s.unlock()
    s("tap L3", "settle")
    s.shot("00_play_page")
    s("tap ~/Play_level", "settle")
    s.views_before_and_after("3", range(1, len(facts.data["views"]) + 1))
    s.exit_door()
    s("wait 100")
    s.shot("spot24_a2_key_turns")
    s("wait 500")
    s.shot("spot24_door_opening")
    s("settle", "ads close", "settle")
    s.shot("99_final_page")


SCRIPTS = {
    "tests/replays/level3_playthrough.txt": playthrough,
    "tests/replays/level3_item9_either_order.txt": item9_either_order,
    "tests/replays/level3_one_placed_part.txt": one_placed_part,
    "tests/replays/level3_window1_reveal_once.txt": window1_reveal_once,
    "tests/replays/level3_spot23_intermediate.txt": spot23_intermediate,
    "tests/replays/level3_spot11_gate.txt": spot11_gate,
    "tests/replays/level3_spot19_done_after_4.txt": spot19_done_after_4,
    "tests/replays/level3_save_continue.txt": save_continue,
    "tests/replays/level3_exit_continue.txt": exit_continue,
    "tests/replays/level3_boards_by_drag.txt": boards_by_drag,
    "tests/levels/level3_screens.txt": screens,
}


if __name__ == "__main__":
    sys.exit(replay_writer.main(Script, SCRIPTS, screens, "tests/levels/make_level3_replays.py"))
