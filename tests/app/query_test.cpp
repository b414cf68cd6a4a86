/*
 * Checks the two pure pieces behind a script's `expect` lines: compare, which sets a query's value
 * against the expected text, and formatNumber, which prints numbers. The expected side is text in
 * every row, so the type of the actual value decides how that text is read.
 */
#include "app/replay/query.h"

#include <gtest/gtest.h>

namespace kestrove::replay {
namespace {

TEST(Query, Comparisons) {
  struct Case {
    QueryValue actual;
    CompareOp op;
    std::string expected;
    bool holds;
  };
  // Numbers compare by value, so 7 equals "7.0". A list is matched by whole elements: {"12", "5"}
  // does not contain "1", though its printed text does. An unavailable value fails even NotEqual
  // and Lacks; otherwise a check could pass merely because there was no level to ask.
  const std::vector<Case> cases = {
      {QueryValue::ofText("a2"), CompareOp::Equal, "a2", true},
      {QueryValue::ofText("a2"), CompareOp::NotEqual, "a2", false},
      {QueryValue::ofNumber(7), CompareOp::Equal, "7.0", true},
      {QueryValue::ofNumber(2.5), CompareOp::Equal, "2.5", true},
      {QueryValue::ofNumber(480), CompareOp::Less, "481", true},
      {QueryValue::ofNumber(480), CompareOp::Greater, "480", false},
      {QueryValue::ofNumber(480), CompareOp::Less, "480", false},
      {QueryValue::ofNumber(481), CompareOp::Greater, "480", true},
      {QueryValue::ofNumber(-2), CompareOp::Less, "-1.5", true},
      {QueryValue::ofNumber(7), CompareOp::Equal, "8", false},
      {QueryValue::ofNumber(7), CompareOp::NotEqual, "8", true},
      {QueryValue::ofText("a2"), CompareOp::Equal, "a", false},
      {QueryValue::ofBool(false), CompareOp::Equal, "true", false},
      {QueryValue::ofBool(false), CompareOp::NotEqual, "true", true},
      {QueryValue::ofList({"12", "5"}), CompareOp::Equal, "5 12", false},  // order counts
      {QueryValue::ofList({"12", "5"}), CompareOp::Lacks, "5", false},
      {QueryValue::ofText("Score: 70"), CompareOp::Contains, "80", false},
      {QueryValue::ofBool(true), CompareOp::Equal, "true", true},
      {QueryValue::ofList({"12", "5"}), CompareOp::Contains, "5", true},
      {QueryValue::ofList({"12", "5"}), CompareOp::Contains, "1", false},  // elements, not text
      {QueryValue::ofList({"12", "5"}), CompareOp::Lacks, "1", true},
      {QueryValue::ofList({"12", "5"}), CompareOp::Equal, "12 5", true},
      {QueryValue::ofList({}), CompareOp::Equal, "", true},
      {QueryValue::ofText("Score: 70"), CompareOp::Contains, "70", true},
      {QueryValue::ofText("Score: 70"), CompareOp::Lacks, "70", false},
      {QueryValue::unavailable("no level"), CompareOp::NotEqual, "3", false},
      {QueryValue::unavailable("no level"), CompareOp::Lacks, "3", false},
  };
  // The printed comparison identifies the failing row, since the rows have no names.
  for (const auto& c : cases) {
    EXPECT_EQ(compare(c.actual, c.op, c.expected), c.holds)
        << c.actual.text << " " << compareOpText(c.op) << " " << c.expected;
  }
}

// A whole number also loses its decimal point, and a fraction keeps the digits it needs.
TEST(Query, NumbersPrintWithoutTrailingZeros) {
  EXPECT_EQ(formatNumber(735), "735");
  EXPECT_EQ(formatNumber(-3192), "-3192");
  EXPECT_EQ(formatNumber(12.25), "12.25");
}

}  // namespace
}  // namespace kestrove::replay
