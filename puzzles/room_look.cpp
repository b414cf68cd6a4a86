#include "puzzles/room_look.h"

#include "engine/room_sounds.h"

namespace kestrove {
namespace {

void hideTakenPictures(const ScriptEnv& env, const ClipPtr& container, const Items& pictures) {
  for (int item : pictures) {
    if (!env.state().taken(item)) continue;
    if (ClipPtr picture = container->findChild("obj" + std::to_string(item) + "_0")) {
      picture->setVisible(false);
    }
  }
}

// The inner door's first pass shows the button of the way behind it (the once flag).
void openTheWayOnce(const ScriptEnv& env, const DoorRow& door) {
  if (env.flagSet(door.onceFlag)) return;
  env.setFlag(door.onceFlag);
  LevelState& s = env.state();
  if (s.GME_BTNARR.has(door.opensViewFrame)) {
    s.GME_BTNARR[door.opensViewFrame][door.opensSlot] = 1;
  }
  env.engine().BTN_VISIBLE_FUN();
}

// The inner door plays on to "a4" by itself; its first pass opens the way to the next view.
void attachInnerDoorStages(const ScriptEnv& env, const DoorRow& door, const ClipPtr& clip) {
  ClipRef weak = clip;
  env.at(clip, "a2", [env, &door] {
    env.play(room_sound::Door);
    env.setFlag(door.exitFlag);
    env.lockInput();
  });
  env.at(clip, "a3", [env, &door] {
    env.unlockInput();
    openTheWayOnce(env, door);
  });
  env.at(clip, "a4", [weak] {
    if (ClipPtr c = weak.lock()) c->gotoAndStop("a4");
  });
}

void attachExitDoorStages(const ScriptEnv& env, const DoorRow& door, const ClipPtr& clip) {
  ClipRef weak = clip;
  env.at(clip, "a2", [env, &door] {
    env.play(room_sound::Door);
    env.setFlag(door.exitFlag);
    env.lockInput();
    for (const char* button : {"RightBtn", "LeftBtn"}) {
      if (ClipPtr b = env.engine().levelClip()->findChild(button)) b->setVisible(false);
    }
    env.engine().shell().flags().LevelCompletbg = true;
  });
  // The hand-off to the shell's end-of-level sequence (its curtain `nMc`).
  env.at(clip, "a3", [env, weak] {
    if (ClipPtr c = weak.lock()) c->gotoAndStop("a3");
    ClipPtr curtain = env.engine().shell().GAME_MC()->findChild("nMc");
    if (!curtain) return;
    curtain->setVisible(true);
    curtain->gotoAndStop("a2");
    if (ClipPtr ads = curtain->findChild("ins")) ads->gotoAndPlay("a2");  // ADS_SUBCLIP
  });
  env.at(clip, "a4", [env, weak] {
    if (ClipPtr c = weak.lock()) c->gotoAndStop("a4");
    env.unlockInput();
    env.engine().REMOVE_LIST();
    env.engine().levelClip()->gotoAndStop("FinalPage");
  });
}

// The door actions "a1".."a4" on `door` (`Z_<n>_CLIP_door_FUN_1`..`_4`): the door opens by
// itself once the room shows the opened spot; the exit door then hands over to the shell.
void attachDoor(const ScriptEnv& env, const DoorRow& door, bool innerDoor, const ClipPtr& clip) {
  if (!clip) return;
  ClipRef weak = clip;
  env.at(clip, "a1", [env, &door, innerDoor, weak] {
    ClipPtr c = weak.lock();
    if (!c) return;
    if (env.flagSet(door.exitFlag)) {
      c->gotoAndStop(door.restoreLabel);
      // A game saved while the inner door swung (between "a2" and "a3") comes back with
      // the door open: the way behind it opens too, or that view could never be reached.
      if (innerDoor) openTheWayOnce(env, door);
    } else if (env.flagSet(door.doorOpenFlag)) {
      c->gotoAndPlay("a2");
    } else {
      c->gotoAndStop("a1");
    }
  });
  if (innerDoor)
    attachInnerDoorStages(env, door, clip);
  else
    attachExitDoorStages(env, door, clip);
}

// Level 1 form: the room-view clip `m<n>_2` shows "a2" once the room flag is 1.
void restoreRoomClip(const ScriptEnv& env, const SpotRow& row, const RoomClip& look,
                     const ClipPtr& spotClip) {
  spotClip->gotoAndStop("a1");
  ClipPtr roomClip = spotClip->findChild("m" + std::to_string(row.spot) + "_2");
  if (!roomClip) return;
  if (!env.holds(look.when)) {
    roomClip->gotoAndStop("a1");
    return;
  }
  roomClip->gotoAndStop("a2");
  hideTakenPictures(env, roomClip, look.pictures);
  if (row.door && env.flagSet(row.door->doorOpenFlag)) {
    attachDoor(env, *row.door, row.form == SpotForm::InnerDoor,
               roomClip->findChild(row.door->door));
  }
}

}  // namespace

void attachRoomLook(const ScriptEnv& env, const SpotRow& row, const ClipPtr& spotClip) {
  ClipRef weak = spotClip;
  if (const auto* look = std::get_if<RoomClip>(&row.room)) {
    env.at(spotClip, "a1", [env, &row, look, weak] {
      if (ClipPtr c = weak.lock()) restoreRoomClip(env, row, *look, c);
    });
  } else if (const auto* look = std::get_if<RoomLabel>(&row.room)) {
    env.at(spotClip, "a1", [env, look, weak] {
      ClipPtr c = weak.lock();
      if (!c) return;
      if (env.holds(look->when))
        c->gotoAndStop("a3");
      else if (env.holds(look->intermediate))
        c->gotoAndStop("a4");
      else
        c->gotoAndStop("a1");
    });
    env.at(spotClip, "a3", [env, look, weak] {
      ClipPtr c = weak.lock();
      if (!c) return;
      c->gotoAndStop("a3");
      hideTakenPictures(env, c, look->pictures);
    });
  } else {
    env.at(spotClip, "a1", [weak] {
      if (ClipPtr c = weak.lock()) c->gotoAndStop("a1");
    });
  }
}

void attachRoomViewTarget(const ScriptEnv& env, const SpotRow& row, const ClipPtr& spotClip) {
  ClipRef weak = spotClip;
  const int flag = row.flag;
  env.at(spotClip, "a1", [env, flag, weak] {
    ClipPtr c = weak.lock();
    if (!c) return;
    c->gotoAndStop(env.flagSet(flag) ? "a4" : "a1");
  });
  env.at(spotClip, "a2", [env, flag] {
    env.lockInput();
    env.setFlag(flag);
  });
  env.at(spotClip, "a3", [env] { env.unlockInput(); });
  env.at(spotClip, "a4", [weak] {
    if (ClipPtr c = weak.lock()) c->gotoAndStop("a4");
  });
}

}  // namespace kestrove
