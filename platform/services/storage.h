#pragma once
// Local storage of named records holding named fields. Reads never fail: a record that
// cannot be read is reported once on standard error and comes back empty. A write that
// fails is reported, says so to its caller (so nothing tells the player it was saved), and
// play goes on.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrove {

struct StoredValue;
using StoredList = std::vector<StoredValue>;

// 32-bit integers and reals are kept apart; lists keep their order and "" placeholders.
struct StoredValue {
  std::variant<int32_t, double, bool, std::string, StoredList> v;
  bool operator==(const StoredValue&) const = default;
};

using StoredRecord = std::map<std::string, StoredValue>;

class Storage {
 public:
  virtual ~Storage() = default;
  // The record's fields; an empty map when the record is empty or unreadable.
  virtual StoredRecord read(const std::string& record) = 0;
  virtual bool isEmpty(const std::string& record) = 0;
  // Replaces the whole record and commits it at once; false when it was not stored.
  virtual bool write(const std::string& record, const StoredRecord& fields) = 0;
  virtual void erase(const std::string& record) = 0;
};

}  // namespace kestrove
