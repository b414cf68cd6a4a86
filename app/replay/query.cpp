/*
 * Defines the vocabulary of state queries and the arithmetic of testing their answers. A query
 * word is looked up in one fixed table, whose rows pair it with the argument it takes and the kind
 * of value it yields. An answer is carried as a QueryValue built by one of the factory functions,
 * always with a text form and, for lists, the separate items too. The comparison works from that
 * text and those items, so how a number is formatted also decides how it compares.
 */
#include "app/replay/query.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace kestrove::replay {

const std::vector<QueryRow>& queryTable() {
  // Built on the first call and never changed afterwards, so pointers to its rows stay valid for
  // later callers.
  static const std::vector<QueryRow> table = {
      {"screen", QueryArg::None, ValueKind::Text},    {"label", QueryArg::Path, ValueKind::Text},
      {"frame", QueryArg::Path, ValueKind::Number},   {"visible", QueryArg::Path, ValueKind::Bool},
      {"exists", QueryArg::Path, ValueKind::Bool},    {"text", QueryArg::Path, ValueKind::Text},
      {"x", QueryArg::Path, ValueKind::Number},       {"y", QueryArg::Path, ValueKind::Number},
      {"locked", QueryArg::None, ValueKind::Bool},    {"quit", QueryArg::None, ValueKind::Bool},
      {"sounds", QueryArg::None, ValueKind::Number},  {"opened", QueryArg::None, ValueKind::List},
      {"level", QueryArg::None, ValueKind::Number},   {"flag", QueryArg::Number, ValueKind::Number},
      {"taken", QueryArg::Number, ValueKind::Number}, {"done", QueryArg::Number, ValueKind::Number},
      {"inventory", QueryArg::None, ValueKind::List}, {"zoom", QueryArg::None, ValueKind::Number},
      {"view", QueryArg::None, ValueKind::Number},    {"window", QueryArg::None, ValueKind::Number},
      {"score", QueryArg::None, ValueKind::Number},   {"time", QueryArg::None, ValueKind::Number},
      {"record", QueryArg::Number, ValueKind::Text},  {"shell", QueryArg::Name, ValueKind::Text},
      {"played", QueryArg::None, ValueKind::List},    {"changed", QueryArg::Name, ValueKind::Bool},
  };
  return table;
}

// The match is exact and case-sensitive. An unknown word gives null, which the caller must test
// for.
const QueryRow* findQuery(std::string_view name) {
  const auto& table = queryTable();
  const auto it =
      std::find_if(table.begin(), table.end(), [&](const QueryRow& q) { return q.name == name; });
  return it == table.end() ? nullptr : &*it;
}

std::string Query::describe() const {
  std::string text(row ? row->name : "?");
  if (!argument.empty()) text += " " + argument;
  return text;
}

namespace {
struct OpName {
  CompareOp op;
  std::string_view text;
};
constexpr OpName kOps[] = {
    {CompareOp::Equal, "="},   {CompareOp::NotEqual, "!="},       {CompareOp::Less, "<"},
    {CompareOp::Greater, ">"}, {CompareOp::Contains, "contains"}, {CompareOp::Lacks, "lacks"}};

// The whole text must be a number: "7" and "7.0" parse, while "7px", " 7" and an empty text give
// nullopt.
std::optional<double> toNumber(std::string_view text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}
}  // namespace

std::optional<CompareOp> parseCompareOp(std::string_view text) {
  for (const auto& o : kOps) {
    if (o.text == text) return o.op;
  }
  return std::nullopt;
}

std::string_view compareOpText(CompareOp op) {
  for (const auto& o : kOps) {
    if (o.op == op) return o.text;
  }
  return "?";
}

// Whole numbers print without a decimal point, and the 1e15 bound keeps the cast within range of
// long long. Other values keep six significant digits, so 12.34567 becomes "12.3457", and
// compare() then sees that rounded value.
std::string formatNumber(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    return std::to_string(static_cast<long long>(v));
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// The text holds the reason instead of a value, so check `available` before reading it as an
// answer.
QueryValue QueryValue::unavailable(std::string why) {
  QueryValue v;
  v.text = std::move(why);
  v.available = false;
  return v;
}

QueryValue QueryValue::ofText(std::string text) {
  QueryValue v;
  v.text = std::move(text);
  return v;
}

QueryValue QueryValue::ofNumber(double n) {
  QueryValue v;
  v.text = formatNumber(n);
  v.kind = ValueKind::Number;
  return v;
}

QueryValue QueryValue::ofBool(bool b) {
  QueryValue v;
  v.text = b ? "true" : "false";
  v.kind = ValueKind::Bool;
  return v;
}

QueryValue QueryValue::ofList(std::vector<std::string> items) {
  QueryValue v;
  std::ostringstream joined;
  // The joined text must be made before `items` is moved from below.
  for (size_t i = 0; i < items.size(); ++i) joined << (i ? " " : "") << items[i];
  v.text = joined.str();
  v.kind = ValueKind::List;
  v.items = std::move(items);
  return v;
}

bool compare(const QueryValue& actual, CompareOp op, std::string_view expected) {
  // A value that is unavailable fails every operator, so != and lacks are not the plain opposites
  // of = and contains here.
  if (!actual.available) return false;
  switch (op) {
    case CompareOp::Equal:
    case CompareOp::NotEqual: {
      bool same = actual.text == expected;
      // Numbers compare by value, so "7" matches "7.0".
      if (actual.kind == ValueKind::Number) {
        const auto a = toNumber(actual.text), e = toNumber(expected);
        if (a && e) same = *a == *e;
      }
      // One result serves both operators: 7 against "7.0" makes `same` true, so = holds and !=
      // does not. A list is compared by its joined text, so order matters.
      return (op == CompareOp::Equal) == same;
    }
    case CompareOp::Less:
    case CompareOp::Greater: {
      const auto a = toNumber(actual.text), e = toNumber(expected);
      // Without two numbers there is no order, and both < and > fail.
      if (!a || !e) return false;
      return op == CompareOp::Less ? *a < *e : *a > *e;
    }
    case CompareOp::Contains:
    case CompareOp::Lacks: {
      // A list needs a whole item to match, so "1" is not found in the items "12 31", whereas in
      // plain text any substring counts.
      const bool has =
          actual.kind == ValueKind::List
              ? std::find(actual.items.begin(), actual.items.end(), expected) != actual.items.end()
              : actual.text.find(expected) != std::string::npos;
      return (op == CompareOp::Contains) == has;
    }
  }
  return false;
}

}  // namespace kestrove::replay
