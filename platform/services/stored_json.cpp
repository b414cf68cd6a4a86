/*
 * Turns a record's named fields into one JSON object and back, keeping integers, reals, booleans,
 * texts and nested lists distinct. Encoding walks each value recursively and dumps compact text.
 * Decoding first measures nesting on the raw text, then parses without exceptions, then converts
 * field by field. A refusal at any stage returns nullopt with the cause in `problem`, and one bad
 * field refuses the whole record.
 */
#include "platform/services/stored_json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kestrove {
namespace {

using nlohmann::json;

// JSON has no NaN or infinity, and the library would dump them as null, which decode refuses. They
// travel as a one-key object instead, so infinity is stored as {"real":"inf"}. A finite whole real
// keeps its point (3.0, not 3) and so comes back as a real.
json encodeReal(double d) {
  if (std::isnan(d)) return {{"real", "nan"}};
  if (std::isinf(d)) return {{"real", d > 0 ? "inf" : "-inf"}};
  return d;
}

json encode(const StoredValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>) {
          return encodeReal(v);
        } else if constexpr (std::is_same_v<T, StoredList>) {
          // Starting from an explicit array makes an empty list [] and not null.
          json list = json::array();
          for (const StoredValue& item : v) list.push_back(encode(item));
          return list;
        } else {
          return v;
        }
      },
      value.v);
}

// Reads one value; on failure sets `problem` naming the place (a JSON pointer).
std::optional<StoredValue> decode(const json& j, const std::string& place, int depth,
                                  std::string& problem) {
  switch (j.type()) {
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: {
      // The parser marks non-negative integers as unsigned, so each kind is compared in its own
      // type; a huge unsigned value read as int64_t could turn negative and pass. 2147483647 is
      // accepted, 2147483648 is refused.
      if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t{INT32_MAX}
                                 : (j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX)) {
        problem = place + ": the integer " + j.dump() + " does not fit in 32 bits";
        return std::nullopt;
      }
      return StoredValue{static_cast<int32_t>(j.get<int64_t>())};
    }
    case json::value_t::number_float:
      return StoredValue{j.get<double>()};
    case json::value_t::boolean:
      return StoredValue{j.get<bool>()};
    case json::value_t::string:
      return StoredValue{j.get<std::string>()};
    case json::value_t::array: {
      // A field's own value is at depth 0, so exactly kMaxStoredListDepth lists may be nested;
      // this also bounds the recursion.
      if (depth >= kMaxStoredListDepth) {
        problem = place + ": lists nested deeper than " + std::to_string(kMaxStoredListDepth);
        return std::nullopt;
      }
      StoredList list;
      list.reserve(j.size());
      for (std::size_t i = 0; i < j.size(); ++i) {
        // The third item of a field named "a" is reported as "/a/2".
        auto item = decode(j[i], place + "/" + std::to_string(i), depth + 1, problem);
        if (!item) return std::nullopt;
        list.push_back(std::move(*item));
      }
      return StoredValue{std::move(list)};
    }
    case json::value_t::object: {
      auto real = j.find("real");
      // Only the exact shape encodeReal writes is accepted; any other object falls through to the
      // error below.
      if (j.size() == 1 && real != j.end() && real->is_string()) {
        const std::string& s = real->get_ref<const std::string&>();
        constexpr double kInf = std::numeric_limits<double>::infinity();
        if (s == "nan") return StoredValue{std::numeric_limits<double>::quiet_NaN()};
        if (s == "inf") return StoredValue{kInf};
        if (s == "-inf") return StoredValue{-kInf};
      }
      break;
    }
    default:
      break;
  }
  problem = place + ": " + std::string(j.type_name()) + " is not a stored value";
  return std::nullopt;
}

}  // namespace

// Counts open brackets without parsing, ignoring those inside strings. With limit 1, [[1]] returns
// true at the second bracket, while ["[["] stays at depth 1.
bool nestedDeeperThan(std::string_view json, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::string encodeStoredFields(const StoredRecord& fields) {
  json object = json::object();
  for (const auto& [name, value] : fields) object[name] = encode(value);
  // Texts that are not UTF-8 are written with U+FFFD in place of the bad bytes rather than
  // failing the whole write.
  return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<StoredRecord> decodeStoredFields(std::string_view text, std::string& problem) {
  if (nestedDeeperThan(text, kMaxStoredJsonNesting)) {
    problem = "lists nested deeper than " + std::to_string(kMaxStoredListDepth);
    return std::nullopt;
  }
  json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    problem = "the fields are not valid JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    problem = "the fields are " + std::string(root.type_name()) + ", not an object";
    return std::nullopt;
  }
  StoredRecord fields;
  for (auto it = root.begin(); it != root.end(); ++it) {
    auto value = decode(it.value(), "/" + it.key(), 0, problem);
    if (!value) return std::nullopt;
    fields.emplace(it.key(), std::move(*value));
  }
  return fields;
}

}  // namespace kestrove
