// The lock rules without clips: dials, click cycles, element names and order-click counts.
#include "puzzles/lock_rules.h"

#include <gtest/gtest.h>

namespace kestrove {
namespace {

int tapTimes(int frame, int wrap, int times) {
  for (int i = 0; i < times; ++i) frame = advanceDial(frame, wrap);
  return frame;
}

TEST(DialRules, WrapsBackToTheFirstValueAfterWMinusOneTaps) {
  struct Case {
    int wrap, taps, expected;
  };
  const Case cases[] = {
      {10, 8, 9},               // spot 7: the last value is 9
      {10, 9, 1},               // nine taps bring a dial from 1 back to 1
      {3, 1, 2},                // a two-state switch toggles
      {3, 2, 1},  {13, 12, 1},  // spot 20's c1 and c2: twelve values
      {9, 7, 8},                // spot 20's c3: eight values
      {9, 8, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tapTimes(1, c.wrap, c.taps), c.expected) << "wrap " << c.wrap << ", taps " << c.taps;
  }
}

TEST(DialRules, PerDialWrapFramesAndSharedOnes) {
  const DialLock spot20{.answer = {12, 5, 5}, .wrap = {13, 13, 9}, .gate = 10};
  EXPECT_EQ(dialWrap(spot20, 1), 13);
  EXPECT_EQ(dialWrap(spot20, 2), 13);
  EXPECT_EQ(dialWrap(spot20, 3), 9);
  const DialLock spot7{.answer = {7, 3, 5, 8}, .wrap = {10}, .gate = 19};
  for (int dial = 1; dial <= 4; ++dial) EXPECT_EQ(dialWrap(spot7, dial), 10);
}

TEST(DialRules, TheAnswerCountsOnlyWithTheGateOpen) {
  const std::vector<int> answer{7, 3, 5};
  EXPECT_FALSE(answerMatches({7, 3, 5}, answer, false));
  EXPECT_TRUE(answerMatches({7, 3, 5}, answer, true));
  EXPECT_FALSE(answerMatches({7, 3, 4}, answer, true));
}

TEST(ClickCycleRules, LastFrameGoesBackToTheFirst) {
  EXPECT_EQ(advanceCycle(1, 2), 2);
  EXPECT_EQ(advanceCycle(2, 2), 1);  // two frames toggle
  EXPECT_EQ(advanceCycle(10, 11), 11);
  EXPECT_EQ(advanceCycle(11, 11), 1);
}

TEST(ClickCycleRules, ElementNumberFromTheInstanceName) {
  EXPECT_EQ(elementNumber("c1"), 1);
  EXPECT_EQ(elementNumber("c9"), 9);
  EXPECT_EQ(elementNumber("c10"), 10);
  EXPECT_EQ(elementNumber("c14"), 14);
  EXPECT_EQ(elementNumber("c"), std::nullopt);
  EXPECT_EQ(elementNumber("cx"), std::nullopt);
  EXPECT_EQ(elementNumber("c1a"), std::nullopt);
}

// Level 2 spot 27 and Level 3 spot 6.
const OrderClick kLevel2{
    .sequence = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3}, .required = 12, .gate = 10};
const OrderClick kLevel3{.sequence = {1, 1, 2, 2, 2, 2, 3, 3, 3}, .required = 7, .gate = 16};

bool tapAll(OrderAttempt& attempt, const std::vector<int>& buttons, bool gate) {
  bool done = false;
  for (int b : buttons) done = attempt.tap(b, gate);
  return done;
}

TEST(OrderClickRules, CompletesOnTheRequiredCountOfCorrectTaps) {
  OrderAttempt l2(kLevel2);
  l2.start();
  EXPECT_FALSE(tapAll(l2, {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}, true));
  EXPECT_TRUE(l2.tap(3, true));

  // Level 3 opens on the seventh tap although its table lists button 3 three times.
  OrderAttempt l3(kLevel3);
  l3.start();
  EXPECT_FALSE(tapAll(l3, {1, 1, 2, 2, 2, 2}, true));
  EXPECT_TRUE(l3.tap(3, true));
}

TEST(OrderClickRules, OneWrongTapSpoilsTheAttemptUntilItStartsAgain) {
  OrderAttempt attempt(kLevel3);
  attempt.start();
  EXPECT_FALSE(attempt.tap(2, true));  // wrong from the very first tap
  EXPECT_FALSE(tapAll(attempt, {1, 1, 2, 2, 2, 2, 3, 3, 3, 1, 2, 3}, true));
  EXPECT_LT(attempt.correct(), attempt.clicks());

  attempt.start();  // the lock face shown again
  EXPECT_EQ(attempt.clicks(), 0);
  EXPECT_TRUE(tapAll(attempt, {1, 1, 2, 2, 2, 2, 3}, true));
}

TEST(OrderClickRules, TapsBeforeTheGateNeverCount) {
  OrderAttempt attempt(kLevel3);
  attempt.start();
  EXPECT_FALSE(tapAll(attempt, {1, 1, 2}, false));
  EXPECT_FALSE(tapAll(attempt, {2, 2, 2, 3}, true));  // the gate opened mid-attempt
  attempt.start();
  EXPECT_TRUE(tapAll(attempt, {1, 1, 2, 2, 2, 2, 3}, true));
}

}  // namespace
}  // namespace kestrove
