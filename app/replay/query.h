#pragma once
// The queries of `expect`: what each reads, whether it takes an argument, and the kind of
// value it yields. The parser checks scripts against this table; the runner evaluates it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrove::replay {

enum class QueryArg { None, Path, Number, Name };
enum class ValueKind { Text, Number, Bool, List };

struct QueryRow {
  std::string_view name;
  QueryArg arg;
  ValueKind kind;
};

const std::vector<QueryRow>& queryTable();
const QueryRow* findQuery(std::string_view name);

struct Query {
  const QueryRow* row = nullptr;
  std::string argument;          // the path, number or name; empty for QueryArg::None
  std::string describe() const;  // "label StartGameMc", as written
};

enum class CompareOp { Equal, NotEqual, Less, Greater, Contains, Lacks };
std::optional<CompareOp> parseCompareOp(std::string_view text);
std::string_view compareOpText(CompareOp op);

// What a query answered: its text as printed (true/false, numbers without a trailing
// ".0", lists space-separated), or an error such as "no level" or "no clip at PATH".
struct QueryValue {
  std::string text;
  bool available = true;
  ValueKind kind = ValueKind::Text;
  std::vector<std::string> items;  // for lists

  static QueryValue unavailable(std::string why);
  static QueryValue ofText(std::string text);
  static QueryValue ofNumber(double v);
  static QueryValue ofBool(bool v);
  static QueryValue ofList(std::vector<std::string> items);
};

std::string formatNumber(double v);

// Whether `actual OP expected` holds. An unavailable value satisfies nothing.
bool compare(const QueryValue& actual, CompareOp op, std::string_view expected);

}  // namespace kestrove::replay
