// The virtual clock: the order within a tick, delays, repeating timers and tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/lifetime.h"
#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

// At 25 frames per second a frame is exactly 40 ms, which keeps the arithmetic plain.
const char* kScene = R"({
  "Main": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Anim", "name": "anim"}}]},
                      {"keyframes": [{"frame": 1, "instance": {"symbol": "Anim", "name": "box"}}]}]},
  "Anim": {"frames": 4}
})";

class Time : public testing::Test {
 protected:
  // Has to stay the first member: the ones below are initialised from it, in the order they are
  // declared.
  std::unique_ptr<HeadlessDriver> d = test::scene(kScene, 25);
  Runtime& rt = d->runtime();
  ClipPtr anim = d->clip("anim");
  ClipPtr box = d->clip("box");
  std::vector<std::string> log;
  // Makes a callback that appends a word to the log, so a test can compare the order in which
  // things ran.
  std::function<void()> note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

// The callbacks are registered in a different order from the one expected, so the result reflects
// the tick and not the registration. A 10 ms delay and a 0.01 second tween are both due by the
// first tick at 40 ms.
TEST_F(Time, OneTickRunsTimersInputPlayingClipsFrameListenersThenTweens) {
  rt.run([&] {
    anim->setFrameAction(2, note("advance"));
    anim->play();
    rt.delay(10, note("timer"));
    box->on(PointerEventType::EnterFrame, "f",
            [&](const PointerEvent&) { log.push_back("enter frame"); });
    box->on(PointerEventType::Press, "p", [&](const PointerEvent&) { log.push_back("input"); });
    rt.tween(box, 10, std::nullopt, 0.01, Easing::Default, note("tween done"));
  });
  ClipPtr stage = rt.stage();
  // The press is listened for on both box and stage, and the log must hold one "input". It comes
  // after "timer", so pointerDown leaves the press for the tick instead of delivering it at once.
  stage->on(PointerEventType::Press, "p", [&](const PointerEvent&) { log.push_back("input"); });
  rt.pointerDown({1, 1});
  d->frames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"timer", "input", "advance", "enter frame", "tween done"}));
}

TEST_F(Time, DelaysDueTogetherRunInTheOrderStarted) {
  rt.delay(100, note("first"));
  rt.delay(60, note("earlier"));
  rt.delay(100, note("second"));
  rt.delay(100, note("third"));
  EXPECT_EQ(rt.pendingDelays(), 4u);
  // Ticks at 40 and 80: the 60 ms delay runs at 80, although it was started second.
  d->ms(80);
  EXPECT_EQ(log, (std::vector<std::string>{"earlier"}));
  d->ms(40);  // 120 ms: the tick at 120 runs those due at 100
  EXPECT_EQ(log, (std::vector<std::string>{"earlier", "first", "second", "third"}));
  EXPECT_EQ(rt.pendingDelays(), 0u);
}

TEST_F(Time, ADelayRunsOnTheFirstTickAtOrAfterItsTime) {
  rt.delay(80, note("on time"));
  d->frames(1);  // 40
  EXPECT_TRUE(log.empty());
  d->frames(1);  // 80
  EXPECT_EQ(log.size(), 1u);
  // Started inside a timer with no delay: the next tick, not the same one.
  rt.delay(0, [&] { rt.delay(0, note("nested")); });
  d->frames(1);
  // The outer delay ran at 120 ms and logs nothing itself. The nested one it started follows at
  // 160.
  EXPECT_EQ(log.size(), 1u);
  d->frames(1);
  EXPECT_EQ(log.back(), "nested");
}

// Each owned callback is tied to the Lifetime by a weak handle. Once the owner is reset, neither
// the delay nor the timer may run, while the delay without an owner still does.
TEST_F(Time, ADelayWhoseOwnerIsGoneIsSkipped) {
  auto owner = std::make_unique<kestrove::Lifetime>();
  rt.delay(40, note("owned"), owner->weak());
  rt.delay(40, note("free"));
  TimerHandle timer = rt.every(40, note("owned timer"), owner->weak());
  owner.reset();
  d->frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"free"}));
  EXPECT_FALSE(timer.active());
}

TEST_F(Time, ARepeatingTimerCancelledAndRestarted) {
  int ticks = 0;
  TimerHandle t = rt.every(1000, [&] { ++ticks; });
  d->ms(2000);
  EXPECT_EQ(ticks, 2);
  t.cancel();
  t.cancel();  // twice is harmless
  EXPECT_FALSE(t.active());
  d->ms(3000);
  EXPECT_EQ(ticks, 2);
  t = rt.every(1000, [&] { ++ticks; });  // restarted at 5000: next at 6000
  // Time is now 5999 ms, one short of the tick at 6000. The odd millisecond must not be lost, or
  // the next step would miss that tick.
  d->ms(999);
  EXPECT_EQ(ticks, 2);
  d->ms(1);
  EXPECT_EQ(ticks, 3);
  // Cancelled from inside its own step.
  TimerHandle self;
  int selfRuns = 0;
  // The lambda refers to self by reference. This works because every() returns, and self is
  // assigned, before a tick can run the first step.
  self = rt.every(40, [&] {
    ++selfRuns;
    self.cancel();
  });
  d->frames(5);
  EXPECT_EQ(selfRuns, 1);
}

TEST_F(Time, TweensEndExactlyOnTheirTickAndEaseAsAsked) {
  box->setPosition(0, 0);
  std::vector<double> xs;
  std::vector<int> completionsSoFar;
  int completions = 0;
  rt.run([&] { rt.tween(box, 100, std::nullopt, 0.2, Easing::Default, [&] { ++completions; }); });
  for (int i = 0; i < 6; ++i) {
    d->frames(1);
    xs.push_back(box->x());
    completionsSoFar.push_back(completions);
  }
  // 200 ms is five ticks of 40 ms: the completion runs on the fifth, not before, not again.
  EXPECT_EQ(completionsSoFar, (std::vector<int>{0, 0, 0, 0, 1, 1}));
  // Drops the sixth sample, so the last one left belongs to the tick on which the tween completed.
  xs.pop_back();
  EXPECT_DOUBLE_EQ(xs.back(), 100);
  // After two of five ticks 0.6 of the time remains: 1 - 0.36 leaves x at 64. The y target was
  // nullopt, so y must stay where it was.
  EXPECT_DOUBLE_EQ(xs[1], 100 * (1 - 0.6 * 0.6));  // quadratic ease-out at 2/5
  EXPECT_EQ(box->y(), 0);
  EXPECT_FALSE(rt.tweening(*box));

  box->setPosition(0, 0);
  rt.run([&] { rt.tween(box, std::nullopt, 200, 0.4, Easing::SineIn); });
  d->frames(5);  // half way
  // Five of ten ticks is an eased angle of a quarter pi, so y is about 58.6, well short of the
  // middle.
  EXPECT_NEAR(box->y(), 200 * (1 - std::cos(std::numbers::pi / 4)), 1e-9);
  d->frames(5);
  EXPECT_DOUBLE_EQ(box->y(), 200);
}

// The completion reads x itself and must see 50, which shows that the final position is set before
// it is called. The 0.08 seconds are two ticks.
TEST_F(Time, TheCompletionRunsWithItsArgumentsAfterTheLastStep) {
  std::vector<std::pair<int, double>> got;
  auto endFun = [&](int which) { got.push_back({which, box->x()}); };
  rt.run([&] { rt.tween(box, 50, 60, 0.08, Easing::Default, std::bind(endFun, 7)); });
  d->frames(2);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::make_pair(7, 50.0));
  EXPECT_EQ(box->y(), 60);
}

TEST_F(Time, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
  int first = 0, second = 0;
  rt.run([&] {
    rt.tween(box, 100, std::nullopt, 0.2, Easing::Default, [&] { ++first; });
    rt.tween(anim, 100, std::nullopt, 0.2);  // another clip: untouched
  });
  d->frames(2);
  rt.run([&] { rt.tween(box, -50, std::nullopt, 0.08, Easing::Default, [&] { ++second; }); });
  // Long enough for the first tween to have finished as well, so its count of zero means it was
  // replaced and not merely late.
  d->frames(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(box->x(), -50);
  EXPECT_EQ(anim->x(), 100);
}

TEST_F(Time, AClipLeavingTheTreeEndsItsTweenWithoutCompletion) {
  bool done = false;
  rt.run([&] { rt.tween(box, 100, std::nullopt, 0.2, Easing::Default, [&] { done = true; }); });
  d->frames(1);
  // Removed after one of five ticks, so the tween is cut off while running. Ten more ticks would
  // have completed it.
  d->root()->removeChild(*box);
  d->frames(10);
  EXPECT_FALSE(done);
  EXPECT_EQ(rt.activeTweens(), 0u);
}

TEST_F(Time, IdleTicksAreSkippedAndTheNextWakeIsKnown) {
  EXPECT_FALSE(rt.nextWakeMs());
  rt.delay(1010, note("late"));
  // 1010 / 40 is 25.25, so the delay falls on tick 26, at 1040 ms.
  EXPECT_DOUBLE_EQ(*rt.nextWakeMs(), 1040);  // the first tick at or after 1010
  rt.advanceTo(1039);
  EXPECT_TRUE(log.empty());
  rt.advanceTo(100000);
  EXPECT_EQ(log.size(), 1u);
  // 100000 / 40 = 2500: ticks passed over while nothing was due still count, so the tick number
  // keeps in step with the time.
  EXPECT_EQ(rt.tickCount(), 2500u);
  rt.run([&] { anim->play(); });
  // A playing clip needs the very next tick, whereas an idle runtime has no wake time at all.
  EXPECT_DOUBLE_EQ(*rt.nextWakeMs(), rt.nowMs() + 40);
}

}  // namespace
}  // namespace kestrove
