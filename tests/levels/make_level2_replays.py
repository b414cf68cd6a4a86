#!/usr/bin/env python3
"""Writes Level 2's replay scripts (tests/replays/level2_*.txt) and its screen tour
(tests/levels/level2_screens.txt) from one solving order; the answers, flags, rewards and
names come from the level's facts file (content/level2_facts.json).

  python3 tests/levels/make_level2_replays.py           # write every script
  python3 tests/levels/make_level2_replays.py --check   # exit 1 if a committed script differs
"""
import sys

import replay_writer
from _level_facts import level_facts

facts = level_facts(2)

# One order that completes the level: (step, arguments). "pickup" takes an item lying in a
# view, "use" drops an item on a spot, "tap" opens a tap-to-open spot, "lock" opens a lock
# from its clue, "window" opens an item's close-up window (and uses an item in it or taps
# it), "lantern" lights the view object, "door" and "exit" are the inner and exit doors.
ORDER = [
    ("pickup", 23), ("pickup", 26), ("tap", 5), ("use", 26, 9), ("use", 7, 7), ("lock", 15),
    ("use", 13, 2), ("use", 2, 10), ("window", 8), ("lock", 18), ("door", 15, 19),
    ("pickup", 24), ("use", 24, 13), ("use", 11, 22), ("lock", 4), ("lantern", 4), ("lock", 14),
    ("window", 12, "tap"), ("lock", 23), ("use", 18, 17), ("lock", 26), ("use", 20, 6),
    ("use", 6, 21), ("window", 5, 17), ("lock", 20), ("use", 16, 25), ("lock", 1), ("use", 1, 16),
    ("window", 23, 14), ("lock", 11), ("use", 9, 24), ("use", 19, 12), ("window", 10, "tap"),
    ("use", 25, 28), ("use", 22, 8), ("lock", 27), ("use", 21, 3), ("exit", 3, 29),
]
STEP = {step: i for i, step in enumerate(ORDER)}


class Script(replay_writer.Script):
    """Level 2's steps, written from its facts; it plays its own ORDER of (step, arguments)."""

    FACTS = facts

    # -- moving about --------------------------------------------------------------------------
    def level_select(self):
        self("settle", "tap play_btn", "tap next_btns", "settle")

    def start(self):
        """From the level-select page: room 2 unlocked by a rewarded video, then a new game."""
        self("ads fill", "settle", "ads close")
        self.level_select()
        self("expect frame L2 = 2", "tap L2", "tap level_ad/levelYes", "wait 1000", "ads close", "settle",
             "expect frame L2 = 1", "tap L2", "settle", "expect level = 2", "expect record 2 = empty")
        self.shot("00_play_page")
        self("tap ~/Play_level", "settle", "expect view = 2")
        self.view = 1

    def continue_after_restart(self):
        """The app comes back: room 2 unlocked again, and continue tapped on its play page."""
        self("restart", "settle", "ads close")
        self.level_select()
        self("tap L2", "tap level_ad/levelYes", "wait 1000", "ads close", "settle", "tap L2", "settle",
             "expect frame ~/LOADBTN = 2", "tap ~/LOADBTN")

    def zoom(self, spot):
        super().zoom(spot)
        self.shot("spot%02d_a1" % spot)

    def take_reward(self, spot, where=None):
        k = facts.first_reward(spot)
        if k:
            self("tap %s/obj%d_0" % (where or self.close_up(spot), k), "settle", "expect inventory contains %d" % k)

    # -- the steps -----------------------------------------------------------------------------
    def pickup(self, item):
        v = next(v for v, row in facts.view_rows.items() if item in row.get("pickups", []))
        self.go(v)
        self("tap ~/Clip%d/obj%d_0" % (v, item), "settle", "expect inventory contains %d" % item)

    def tap(self, spot):
        self.zoom(spot)
        self("tap %s/clickmc" % self.close_up(spot), "settle", "expect flag %d = 1" % facts.spot_rows[spot]["flag"],
             "expect label %s = a3" % self.close_up(spot))
        self.shot("spot%02d_done" % spot)
        self.take_reward(spot)
        self.down()

    def use(self, item, spot):
        row = facts.spot_rows[spot]
        self.zoom(spot)
        self("drag %d %s/hitMc" % (item, self.close_up(spot)), "expect flag %d = 1" % row["flag"],
             "expect inventory lacks %d" % item)
        if row["form"] == "chainedAnimation":
            self.comment("Both animations run: the second follows the first by itself.")
            self("expect flag %d = 1" % row["laterFlag"], "expect label %s = a5" % self.close_up(spot))
        else:
            self("expect label %s = a3" % self.close_up(spot))
        self.shot("spot%02d_done" % spot)
        self.take_reward(spot)
        self.down()
        self("expect label %s = a3" % self.room(spot))

    def enter(self, spot):
        """Taps each element from its first picture onto its answer; the last tap completes it."""
        lk = facts.lock(spot)
        c = self.close_up(spot)
        if lk["kind"] == "order":
            seq = lk["sequence"][:lk["required"]]
            for b in sorted(set(seq), key=seq.index):
                self("tap %s/c%d x%d" % (c, b, seq.count(b)))
            return
        for i, v in enumerate(lk["answer"], 1):
            if v > 1:
                self("tap %s/c%d x%d" % (c, i, v - 1))

    def lock(self, spot):
        lk = facts.lock(spot)
        self.zoom(spot)
        self("tap %s/clickmc" % self.close_up(spot), "settle", "expect label %s = a2" % self.close_up(spot))
        self.shot("spot%02d_a2_lock_face" % spot)
        self.enter(spot)
        self("settle", "expect flag %d = 1" % facts.spot_rows[spot]["flag"], "expect label %s = a4" % self.close_up(spot))
        self.shot("spot%02d_a4_open" % spot)
        if lk.get("consumes"):
            self("expect inventory lacks %d" % lk["consumes"])
        self.take_reward(spot)
        self.down()

    def window(self, item, then=None):
        k = facts.window_of_item(item)
        row = facts.window_rows[k]
        self("item %d" % item, "expect window = %d" % k)
        self.shot("window%d_a1" % k)
        content = "~/IN_WIN_PAN/in_%d" % k
        if then == "tap":
            self("tap %s/clickmc" % content, "settle")
        elif then:
            self("drag %d %s/hitMc" % (then, content), "expect inventory lacks %d" % then)
        self("expect flag %d = 1" % row["flag"])
        if then:
            self.shot("window%d_a3" % k)
        for r in row.get("reward", []):
            self("tap %s/obj%d_0" % (content, r), "settle", "expect inventory contains %d" % r,
                 "expect window = %d" % k, "expect inventory lacks %d" % item)
        self("tap ~/CloseBtn", "settle", "expect window = 0")

    def lantern(self, item):
        self.go(3)
        self("drag %d ~/Clip3/m30/hitMc" % item, "expect flag %d = 1" % facts.spot_rows[30]["flag"],
             "expect label ~/Clip3/m30 = a4", "expect inventory lacks %d" % item)
        self.shot("02_view3_lantern_lit")

    def door(self, item, spot):
        door = facts.spot_rows[spot]["door"]
        self.comment("Before the door has opened, the dresser wall shows only its Left button.")
        self.go(2)
        self("expect visible ~/RightBtn = false", "expect visible ~/LeftBtn = true")
        self.zoom(spot)
        if self.shots:
            self("press ~/PAN_MC/CONT_MC/md%d" % item, "move %s/hitMc" % self.close_up(spot), "release", "wait 200")
            self.shot("spot%02d_a2_knob_turns" % spot)
            self("wait 330")
            self.shot("spot%02d_door_opening" % spot)
            self("settle")
        else:
            self("drag %d %s/hitMc" % (item, self.close_up(spot)))
        self("expect flag %d = 1" % door["delayedFlag"],
             "expect zoom = 0", "expect flag %d = 1" % door["exitFlag"], "expect flag %d = 1" % door["onceFlag"],
             "expect label ~/Clip2/m%d/m%d_2/door1 = a4" % (spot, spot), "expect locked = false",
             "expect visible ~/RightBtn = true")
        self.shot("02_view2_door_open")
        self.go(3)
        self.shot("01_view3_start")

    def exit_door(self, item, spot):
        self.zoom(spot)
        self("press ~/PAN_MC/CONT_MC/md%d" % item, "move %s/hitMc" % self.close_up(spot), "release")
        if self.shots:
            self("wait 200")
            self.shot("spot%02d_a2_key_turns" % spot)

    def finish_exit(self):
        door = facts.spot_rows[29]["door"]
        self.comment("The garden key: the game leaves the zoom by itself, the door opens, the arrows",
                     "go, and the end of the level follows.")
        self("wait %d" % (500 if self.shots else 700))
        self.shot("spot29_door_opening")
        self("expect flag %d = 1" % facts.spot_rows[29]["flag"], "expect zoom = 0",
             "expect flag %d = 1" % door["exitFlag"], "expect visible ~/RightBtn = false",
             "expect visible ~/LeftBtn = false", "expect shell LevelCompletbg = true", "settle",
             "expect label StartGameMc/MainGameMc2 = FinalPage", "expect record 2 = empty", "expect locked = false")

    def run(self, until=None, start=None):
        """Plays the order from step `start` (default: where it stands) up to, not including, `until`."""
        begin = self.step if start is None else STEP[start]
        end = len(ORDER) if until is None else STEP[until]
        for step in ORDER[begin:end]:
            name, args = step[0], step[1:]
            if name == "exit":
                self.exit_door(*args)
                self.finish_exit()
            else:
                getattr(self, name)(*args)
        self.step = end


def playthrough(s):
    s.comment("Level 2 from the level-select page (room 2 unlocked by a video) to the final page, in one",
              "order that completes it: every lock opened from its clue, every item used where it belongs.")
    s.start()
    s.run()
    s("expect inventory lacks 27", "expect score > 100", "expect shell GAME_STARTED = false")


def door_saved_mid_swing(s):
    s.comment("The app goes to the background while the greenhouse door swings open (after it started,",
              "before it opened the way): the continued game has the door open and the way into the",
              "greenhouse, and the level can be finished.")
    s.start()
    s.run(until=("door", 15, 19))
    s.go(2)
    s.zoom(19)
    s("press ~/PAN_MC/CONT_MC/md15", "move %s/hitMc" % s.close_up(19), "release", "wait 430",
      "expect zoom = 0", "expect flag 23 = 1", "expect flag 42 = 0", "expect visible ~/RightBtn = false",
      "app background", "expect record 2 = saved")
    s.continue_after_restart()
    s("settle", "expect view = 3", "expect label ~/Clip2/m19/m19_2/door1 = a4", "expect flag 42 = 1",
      "expect visible ~/RightBtn = true", "expect visible ~/LeftBtn = true", "expect locked = false")
    s.view = 2
    s.run(start=("pickup", 24))


def exit_continue(s):
    s.comment("The app goes to the background while the garden door opens: the continued game goes",
              "straight to the final page, with no play and no timer; play again then runs one countdown.")
    s.start()
    s.run(until=("exit", 3, 29))
    s.exit_door(3, 29)
    s("wait 700", "expect flag 35 = 1", "app background", "expect record 2 = saved")
    s.continue_after_restart()
    s("settle", "expect label StartGameMc/MainGameMc2 = FinalPage", "expect shell GAME_STARTED = false",
      "expect record 2 = empty", "expect locked = false", "expect visible ~/HomeMc = false",
      "expect visible ~/again_btn = true", "wait 3000", "expect time = 480", "tap ~/again_btn", "settle",
      "expect label StartGameMc/MainGameMc2 = PLAYPAGE", "tap ~/Play_level", "settle", "expect view = 2",
      "expect time = 480", "wait 2000", "expect time = 478")


def spot15_waits_for_spot7(s):
    s.comment("The sewing box ignores the right colours until the window's second animation has run;",
              "a later visit to the window shows its last picture at once.")
    s.start()
    s.run(until=("use", 7, 7))
    s.zoom(15)
    s("tap %s/clickmc" % s.close_up(15), "settle")
    s.enter(15)
    s("settle", "expect flag 17 = 0", "expect label %s = a2" % s.close_up(15))
    s.down()
    s.down()
    s.run(until=("lock", 15))
    s.zoom(7)
    s("expect label %s = a5" % s.close_up(7), "expect locked = false")
    s.down()
    s.run(until=("use", 13, 2))


def lantern_only_from_the_room(s):
    s.comment("The bulb dropped where the lantern is while a spot is zoomed does nothing; from the",
              "greenhouse view itself it lights the lantern.")
    s.start()
    s.run(until=("lantern", 4))
    s.zoom(20)
    s("press ~/PAN_MC/CONT_MC/md4", "move 330 80", "release", "settle", "expect flag 36 = 0",
      "expect inventory contains 4", "expect label ~/Clip3/m30 = a1")
    s.down()
    s.run(until=("lock", 14))
    s("expect flag 36 = 1")


def screens(s):
    s.comment("A tour of every screen of Level 2 for its contact sheet (tools/contact_sheet.py): the play",
              "page, each view before and after, every close-up's faces, every window, the final page.")
    s.start()
    s.shot("01_view1_start")
    s.go(2)
    s.shot("01_view2_start")
    s.run(until=("exit", 3, 29))
    for v in (1, 2, 3):
        s.go(v)
        s.shot("02_view%d_done" % v)
    s.run()
    s.shot("99_final_page")


SCRIPTS = {
    "tests/replays/level2_playthrough.txt": playthrough,
    "tests/replays/level2_door_saved_mid_swing.txt": door_saved_mid_swing,
    "tests/replays/level2_exit_continue.txt": exit_continue,
    "tests/replays/level2_spot15_waits_for_spot7.txt": spot15_waits_for_spot7,
    "tests/replays/level2_lantern_only_from_the_room.txt": lantern_only_from_the_room,
    "tests/levels/level2_screens.txt": screens,
}


if __name__ == "__main__":
    sys.exit(replay_writer.main(Script, SCRIPTS, screens, "tests/levels/make_level2_replays.py"))
