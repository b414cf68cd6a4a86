/*
 * Walks a parsed JSON document while checking it, turning a value of the wrong kind or out of
 * range into a ContentError that tells where it sits. Access by key or index first checks the
 * container, then yields a new node whose pointer is one token longer; the scalar readers end the
 * path. Nodes hold bare addresses of the value and the file name, so both must outlive them.
 */
#include "platform/content/json_node.h"

#include <cmath>
#include <cstdio>

#include "platform/content/json_reader.h"
#include "platform/content/loader.h"

namespace kestrove {

using nlohmann::json;

// Ten significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3, while the default limit
// 1e7 still prints in full as 10000000.
std::string formatNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

namespace {

const char* typeName(const json& v) {
  switch (v.type()) {
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a string";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::null:
      return "null";
    default:
      return "a number";
  }
}

}  // namespace

void JsonNode::fail(const std::string& reason) const {
  throw ContentError(*file_, pointer_, reason);
}

// Escaping keeps a slash inside a key from reading as another level: key "a/b" under /symbols
// gives /symbols/a~1b.
JsonNode JsonNode::child(const std::string& key, const json& v) const {
  return JsonNode(v, *file_, pointer_ + "/" + pointerToken(key));
}

const JsonNode& JsonNode::object() const {
  if (!value_->is_object()) fail(std::string("expected an object, found ") + typeName(*value_));
  return *this;
}

const JsonNode& JsonNode::array() const {
  if (!value_->is_array()) fail(std::string("expected an array, found ") + typeName(*value_));
  return *this;
}

JsonNode JsonNode::operator[](std::string_view key) const {
  auto found = find(key);
  if (!found) fail("missing \"" + std::string(key) + "\"");
  return *found;
}

// A value that isn't an object fails here instead of passing for a missing key. A key holding null
// counts as present.
std::optional<JsonNode> JsonNode::find(std::string_view key) const {
  object();
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return child(std::string(key), *it);
}

bool JsonNode::has(std::string_view key) const { return find(key).has_value(); }

void JsonNode::allowOnly(std::initializer_list<std::string_view> known) const {
  object();
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool ok = false;
    for (auto k : known) ok = ok || k == it.key();
    if (!ok) child(it.key(), *it).fail("unknown key \"" + it.key() + "\"");
  }
}

// The index must be below size(); only the kind of the container is checked here.
JsonNode JsonNode::operator[](size_t index) const {
  array();
  return JsonNode((*value_)[index], *file_, pointer_ + "/" + std::to_string(index));
}

double JsonNode::number(double lo, double hi) const {
  if (!value_->is_number()) fail(std::string("expected a number, found ") + typeName(*value_));
  const double v = value_->get<double>();
  // NaN compares false with both limits, so it needs its own test. The limits themselves are
  // allowed.
  if (!std::isfinite(v) || v < lo || v > hi)
    fail(formatNumber(v) + " is out of range (" + formatNumber(lo) + " to " + formatNumber(hi) +
         ")");
  return v;
}

int JsonNode::integer(int lo, int hi) const {
  // The range check comes first, so the cast below always fits an int. 3.0 passes as 3, while 2.5
  // fails.
  const double v = number(lo, hi);
  if (v != std::floor(v)) fail(formatNumber(v) + " is not a whole number");
  return static_cast<int>(v);
}

bool JsonNode::boolean() const {
  if (!value_->is_boolean())
    fail(std::string("expected true or false, found ") + typeName(*value_));
  return value_->get<bool>();
}

const std::string& JsonNode::string() const {
  if (!value_->is_string()) fail(std::string("expected a string, found ") + typeName(*value_));
  return value_->get_ref<const std::string&>();
}

std::vector<double> JsonNode::numbers(std::initializer_list<size_t> counts, double lo,
                                      double hi) const {
  array();
  // Counts {2, 4} with three elements give "expected 2 or 4 numbers, found 3".
  bool countOk = counts.size() == 0;
  for (size_t c : counts) countOk = countOk || c == size();
  if (!countOk) {
    std::string want;
    for (size_t c : counts) want += (want.empty() ? "" : " or ") + std::to_string(c);
    fail("expected " + want + " numbers, found " + std::to_string(size()));
  }
  std::vector<double> out;
  out.reserve(size());
  // Indexing through the node gives a bad element its own pointer.
  for (size_t i = 0; i < size(); ++i) out.push_back((*this)[i].number(lo, hi));
  return out;
}

}  // namespace kestrove
