#pragma once
// A JSON value together with where it sits (file and JSON pointer), so every reader can
// report a bad value precisely: node["frames"].integer(1, kMaxFrames) fails with
// "file: /symbols/Door/frames: must be a whole number from 1 to 10000".
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrove {

class JsonNode {
 public:
  JsonNode(const nlohmann::json& value, const std::string& file, std::string pointer)
      : value_(&value), file_(&file), pointer_(std::move(pointer)) {}

  const nlohmann::json& value() const { return *value_; }
  const std::string& file() const { return *file_; }
  const std::string& pointer() const { return pointer_; }
  [[noreturn]] void fail(const std::string& reason) const;

  // Objects.
  const JsonNode& object() const;                   // fails unless an object
  JsonNode operator[](std::string_view key) const;  // fails when missing
  std::optional<JsonNode> find(std::string_view key) const;
  bool has(std::string_view key) const;
  // Fails on the first key that is not in `known` (catches misspelt keys).
  void allowOnly(std::initializer_list<std::string_view> known) const;
  template <typename Fn>
  void forEachMember(Fn&& fn) const {
    object();
    for (auto it = value_->begin(); it != value_->end(); ++it) fn(it.key(), child(it.key(), *it));
  }

  // Arrays.
  const JsonNode& array() const;  // fails unless an array
  size_t size() const { return value_->size(); }
  JsonNode operator[](size_t index) const;
  template <typename Fn>
  void forEachElement(Fn&& fn) const {
    array();
    for (size_t i = 0; i < value_->size(); ++i) fn(i, (*this)[i]);
  }

  // Scalars. Numbers must be finite and within the given range.
  double number(double lo = -kMaxCoordinate, double hi = kMaxCoordinate) const;
  int integer(int lo, int hi) const;
  bool boolean() const;
  const std::string& string() const;
  // An array of numbers whose length is one of `counts` (empty: any), each within range.
  std::vector<double> numbers(std::initializer_list<size_t> counts, double lo = -kMaxCoordinate,
                              double hi = kMaxCoordinate) const;

  static constexpr double kMaxCoordinate = 1e7;

 private:
  JsonNode child(const std::string& key, const nlohmann::json& v) const;

  const nlohmann::json* value_;
  const std::string* file_;
  std::string pointer_;
};

// "12", "0.5": numbers as a person writes them, for messages.
std::string formatNumber(double v);

}  // namespace kestrove
