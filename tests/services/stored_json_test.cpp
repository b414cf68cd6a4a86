// The stored form of fields: what it looks like, and that decoding accepts nothing else.
#include "platform/services/stored_json.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kestrove {
namespace {

// The record is written i, r, l but the expected text has i, l, r, so the test also fixes the key
// order. The int 1 and the double 1.0 differ by the decimal point alone.
TEST(StoredJson, IntegersAndRealsStayApartInTheText) {
  const StoredRecord fields{
      {"i", {int32_t{1}}}, {"r", {1.0}}, {"l", {StoredList{{std::string()}}}}};
  EXPECT_EQ(encodeStoredFields(fields), R"({"i":1,"l":[""],"r":1.0})");
}

TEST(StoredJson, RejectsWhatIsNotAStoredValue) {
  // The second string is a fragment looked for in the reported problem. Paths count array items
  // from 0, so the object after the 1 is /a/1.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not valid JSON"},
      {"{\"a\": 1", "not valid JSON"},
      {"[]", "not an object"},
      {"\"text\"", "not an object"},
      {R"({"a": null})", "/a: null"},
      {R"({"a": [1, {"b": 2}]})", "/a/1: object"},
      {R"({"a": {"real": "many"}})", "/a: object"},
      {R"({"a": 2147483648})", "/a: the integer 2147483648 does not fit"},
      {R"({"a": -2147483649})", "/a: the integer -2147483649 does not fit"},
      {R"({"a": 18446744073709551615})", "does not fit"},
  };
  for (const auto& [text, reason] : cases) {
    std::string problem;
    EXPECT_FALSE(decodeStoredFields(text, problem)) << text;
    EXPECT_NE(problem.find(reason), std::string::npos) << text << " -> " << problem;
  }
  // The 200 opening brackets get 200 closing ones, so the text is well-formed JSON and its depth
  // is what gets it refused.
  std::string deep(200, '[');
  deep = R"({"a": )" + deep + std::string(200, ']') + "}";
  std::string problem;
  EXPECT_FALSE(decodeStoredFields(deep, problem));
  EXPECT_NE(problem.find("nested deeper"), std::string::npos) << problem;
}

// Depth is counted on the text before anything is parsed: brackets inside texts do not count,
// an escaped quote does not end a text, and any depth (far beyond a browser's stack) is cheap.
TEST(StoredJson, NestingIsCountedOnTheText) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::tuple<std::string, int, bool> cases[] = {
      {R"({"a": [[1]]})", 3, false},           {R"({"a": [[1]]})", 2, true},
      {R"({"a": "[[[[[["})", 1, false},        {R"({"a": "\"[[[[", "b": [[]]})", 2, true},
      {R"({"a": "\\", "b": [[]]})", 3, false}, {R"({"a": "\\", "b": [[]]})", 2, true},
      {"{\"a\": " + deep + "}", 64, true},
  };
  for (const auto& [text, limit, deeper] : cases) {
    EXPECT_EQ(nestedDeeperThan(text, limit), deeper) << text.substr(0, 40) << " / " << limit;
  }
  std::string problem;
  EXPECT_FALSE(decodeStoredFields("{\"a\": " + deep + "}", problem));
  EXPECT_NE(problem.find("nested deeper"), std::string::npos) << problem;
}

}  // namespace
}  // namespace kestrove
