// Frames, labels and the three rules of frame actions (clip.h).
#include <gtest/gtest.h>

#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

// Main has five labelled frames and a child "anim" of ten frames with labels on 1, 4 and 8.
const char* kScene = R"({
  "Main": {"frames": 5, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": 5}, "layers": [
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Anim", "name": "anim"}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Anim", "name": "other", "y": 100}}]}]},
  "Anim": {"frames": 10, "labels": {"start": 1, "open": 4, "rest": 8}}
})";

// Gives each test a new scene and shortcuts into it. Tests attach actions and move clips inside
// rt.run, which stands for a callback: marks left by it run as it ends. d->frames(n) then advances
// the clips by n ticks, and log keeps the order in which actions ran.
class Timeline : public testing::Test {
 protected:
  // Must stay the first member, because the runtime reference and both clips below are taken from
  // it during initialisation.
  std::unique_ptr<HeadlessDriver> d = test::scene(kScene);
  Runtime& rt = d->runtime();
  ClipPtr main = d->root();
  ClipPtr anim = d->clip("anim");
  std::vector<std::string> log;

  // The text is captured by value because the action runs after note has returned. The log is
  // reached through the fixture, so the action is only valid while the test lives.
  FrameAction note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

// A symbol that plays once: a fresh instance plays to its last frame and rests there, busy
// until then; played again by code, it stops there again.
TEST(PlaysOnce, AFreshInstancePlaysToItsLastFrameAndRestsThere) {
  auto d = test::scene(R"({
    "Main": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Reveal", "name": "reveal"}}]}]},
    "Reveal": {"frames": 4, "playsOnce": true}
  })");
  ClipPtr reveal = d->clip("reveal");
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    // Read before the tick, so the first entry is the frame a fresh instance starts on.
    frames.push_back(reveal->currentFrame());
    // The runtime has to report itself busy exactly as long as the clip plays, checked on each
    // tick and not only at the end.
    EXPECT_EQ(d->runtime().busyReasons().empty(), !reveal->isPlaying()) << "tick " << i;
    d->frames(1);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 4, 4}));
  EXPECT_FALSE(reveal->isPlaying());
  reveal->gotoAndPlay(2);
  // Two ticks are enough to get from 2 to 4. The other three would show a wrap: a looping clip
  // would end on frame 3.
  d->frames(5);
  EXPECT_EQ(reveal->currentFrame(), 4);
  EXPECT_FALSE(reveal->isPlaying());
}

TEST_F(Timeline, LabelsFramesAndTheCurrentLabelBetweenLabels) {
  EXPECT_EQ(anim->totalFrames(), 10);
  ASSERT_EQ(anim->labels().size(), 3u);
  EXPECT_EQ(anim->labels()[1].name, "open");
  EXPECT_EQ(anim->frameOfLabel("rest"), 8);
  EXPECT_FALSE(anim->frameOfLabel("nope"));
  // A label holds until the next one begins. With labels on 1, 4 and 8, frame 3 still belongs to
  // start and frame 7 to open.
  const std::pair<int, const char*> cases[] = {{1, "start"}, {3, "start"}, {4, "open"},
                                               {7, "open"},  {8, "rest"},  {10, "rest"}};
  for (auto [frame, label] : cases) {
    anim->gotoAndStop(frame);
    EXPECT_EQ(anim->currentLabel(), label) << "frame " << frame;
  }
  anim->gotoAndStop(99);  // past the end: the last frame
  EXPECT_EQ(anim->currentFrame(), 10);
  // A frame number past the end is clamped, but an unknown label has no nearest match and throws.
  EXPECT_THROW(anim->gotoAndStop("nope"), std::invalid_argument);
  EXPECT_THROW(anim->setFrameAction("nope", [] {}), std::invalid_argument);
}

TEST_F(Timeline, Rule1ShowingAFrameRunsItsActionBeforeTheRequestReturns) {
  rt.run([&] {
    anim->setFrameAction("open", note("open"));
    // The action runs inside this call, ahead of the next line of the callback, and is not put off
    // until the callback ends.
    anim->gotoAndStop("open");
    log.push_back("returned");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"open", "returned"}));
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(Timeline, Rule1APlayingClipRunsTheActionOfEachFrameItArrivesAtAndWraps) {
  rt.run([&] {
    for (int f = 1; f <= 10; ++f) anim->setFrameAction(f, note(std::to_string(f)));
  });
  log.clear();  // frame 1's action ran once, by rule 3
  rt.run([&] { anim->gotoAndPlay(8); });
  // Frame 8 was logged by the request itself. The four ticks add 9, 10, 1 and 2, so the wrap from
  // 10 to 1 runs actions like any other step.
  d->frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"8", "9", "10", "1", "2"}));
  EXPECT_TRUE(anim->isPlaying());
}

TEST_F(Timeline, Rule1AnActionStoppingItsClipAtItsOwnLabelDoesNotRunItself) {
  int runs = 0;
  rt.run([&] {
    anim->setFrameAction("rest", [&] {
      ++runs;
      // The clip already shows this frame, so the request only stops it. If it ran the action
      // again, the action would call itself without end.
      anim->gotoAndStop("rest");
    });
    anim->gotoAndPlay("open");
  });
  // Frame 8 is reached four ticks after 4. The remaining ticks show that the clip has really
  // stopped.
  d->frames(8);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(anim->currentFrame(), 8);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(Timeline, Rule2TheFrameAlreadyShownRunsNothing) {
  // A separate callback, so that frame 4 is on show before an action is attached to it.
  rt.run([&] { anim->gotoAndStop(4); });
  rt.run([&] { anim->setFrameAction(4, note("open")); });
  // Attaching to the shown frame ran the action once under rule 3. That entry has to go before the
  // rule 2 check.
  log.clear();
  rt.run([&] { anim->gotoAndStop(4); });
  EXPECT_TRUE(log.empty());
  // gotoAndPlay on it starts playing without the action; the next frames run theirs.
  rt.run([&] {
    anim->setFrameAction(5, note("5"));
    anim->gotoAndPlay(4);
  });
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(anim->isPlaying());
  d->frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"5"}));
}

TEST_F(Timeline, Rule2OnAPlayingClipStopsItWithoutAnAction) {
  rt.run([&] {
    anim->setFrameAction(3, note("3"));
    anim->gotoAndPlay(1);
  });
  d->frames(2);  // now at 3
  ASSERT_EQ(anim->currentFrame(), 3);
  // Arriving at frame 3 logged its action, which is not what is under test here.
  log.clear();
  rt.run([&] { anim->gotoAndStop(3); });
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(anim->isPlaying());
  // A clip still playing would be on frame 6 after these ticks.
  d->frames(3);
  EXPECT_EQ(anim->currentFrame(), 3);
  // And gotoAndPlay on the frame a playing clip shows keeps it going, with no action.
  rt.run([&] { anim->play(); });
  // Brings the clip from 3 to 4, so the next request names the frame already on show.
  d->frames(1);
  rt.run([&] { anim->gotoAndPlay(4); });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(anim->currentFrame(), 4);
}

TEST_F(Timeline, Rule3AttachingToTheShownFrameRunsItOnceAfterTheCallback) {
  rt.run([&] {
    anim->setFrameAction("start", note("start"));
    anim->setFrameAction("open", note("open"));
    log.push_back("attached");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"attached", "start"}));
  // The clip rests on frame 1. Were it playing, three ticks would reach frame 4 and log open as
  // well.
  d->frames(3);
  EXPECT_EQ(log.size(), 2u);  // once only
}

TEST_F(Timeline, Rule3AClipMovedOnRightAfterAttachingDoesNotRunTheFrameItLeft) {
  rt.run([&] {
    anim->setFrameAction("start", note("start"));
    anim->setFrameAction("open", note("open"));
    anim->gotoAndStop("open");
  });
  // The request ran open at once, and the mark for start was dropped because the clip no longer
  // shows that frame when the callback ends.
  EXPECT_EQ(log, (std::vector<std::string>{"open"}));
  // Moved on to a frame without an action: nothing at all.
  log.clear();
  ClipPtr other = d->clip("other");
  rt.run([&] {
    other->setFrameAction("start", note("other start"));
    other->gotoAndPlay(2);
  });
  EXPECT_TRUE(log.empty());
}

TEST_F(Timeline, Rule3ReattachingReplacesAndStillRunsOnce) {
  rt.run([&] {
    anim->setFrameAction(1, note("first"));
    anim->setFrameAction(1, note("second"));
  });
  // Both calls mark the same frame of the same clip. The later action takes the place of the
  // first, and there is one run, not two.
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(Timeline, Rule3ACascadeOfMarksRunsInMarkingOrder) {
  ClipPtr other = d->clip("other");
  rt.run([&] {
    main->setFrameAction("a1", [&] {
      log.push_back("main a1");
      // Marks made inside a deferred action run after it, in the order made.
      other->setFrameAction("start", [&] {
        log.push_back("other start");
        anim->setFrameAction("start", note("anim start (marked by other)"));
      });
      anim->setFrameAction("open", note("anim open"));  // not the shown frame: no mark
    });
    // Marked second, right behind main's. The mark for other is made only when main's action runs,
    // so it lands behind this one, and the mark that other's action makes comes last.
    anim->setFrameAction("start", note("anim start"));
  });
  EXPECT_EQ(log, (std::vector<std::string>{"main a1", "anim start", "other start",
                                           "anim start (marked by other)"}));
}

TEST_F(Timeline, Rule3MarksLeftOutsideAnyCallbackRunAtTheNextTick) {
  // Called outside rt.run, so there is no end of a callback at which the mark could run. It waits
  // for the tick below.
  main->setFrameAction("a1", note("a1"));
  EXPECT_TRUE(log.empty());
  d->frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
}

TEST_F(Timeline, NextAndPrevFrameStopAtTheEnds) {
  rt.run([&] {
    anim->setFrameAction(2, note("2"));
    anim->nextFrame();
  });
  EXPECT_EQ(anim->currentFrame(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"2"}));
  anim->gotoAndStop(10);
  // Stepping by hand stays on the last frame, where a playing clip would wrap to 1.
  anim->nextFrame();
  EXPECT_EQ(anim->currentFrame(), 10);
  anim->gotoAndStop(1);
  anim->prevFrame();
  EXPECT_EQ(anim->currentFrame(), 1);
}

TEST_F(Timeline, ChildLookupByNameAndPath) {
  EXPECT_EQ(main->findChild("anim"), anim);
  EXPECT_EQ(main->findChild("nope"), nullptr);
  // The first part of the path exists and the second does not. findChild answers null for that,
  // while child throws.
  EXPECT_EQ(main->findChild("anim/deeper"), nullptr);
  try {
    main->child("anim/deeper");
    FAIL();
  } catch (const std::runtime_error& e) {
    // The message names the part that failed, the clip it was sought in and the whole path, which
    // is what makes a long path traceable.
    EXPECT_STREQ(
        e.what(),
        "no child \"deeper\" in \"anim\" (looking up \"anim/deeper\" from the main timeline)");
  }
  EXPECT_EQ(anim->path(), "anim");
  // Paths are relative to the main timeline, so its own path is empty.
  EXPECT_EQ(main->path(), "");
}

TEST_F(Timeline, StackingOrderCanBeChanged) {
  EXPECT_EQ(main->childIndex(*anim), 0);
  anim->bringToFront();
  EXPECT_EQ(main->childIndex(*anim), 1);
  // An index below zero is clamped to the bottom of the stack.
  main->setChildIndex(*anim, -5);
  EXPECT_EQ(main->childIndex(*anim), 0);
  // anim is at the bottom here, so bringing it to the front is a real change of order, and that
  // must raise the revision.
  const uint64_t before = main->treeRevision();
  anim->bringToFront();
  EXPECT_GT(main->treeRevision(), before);
}

}  // namespace
}  // namespace kestrove
