#pragma once
// The game keeps its tables 1-based: element 0 of a table, and of each nested list in it,
// is the placeholder "" and is never an item, spot, flag or window. Table<T> holds entries
// 1..size(); the placeholder is not stored here but is written back as "" in the save
// record (engine/save_record.h). Indexing outside 1..size() is a programming error and
// throws std::out_of_range naming the index, so no script can read the placeholder as a 0.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrove {

template <class T>
class Table {
 public:
  Table() = default;
  explicit Table(int entries, const T& value = T{}) : entries_(entries > 0 ? entries : 0, value) {}
  Table(std::initializer_list<T> entries) : entries_(entries) {}

  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  bool has(int i) const { return i >= 1 && i <= size(); }

  T& operator[](int i) { return entries_.at(checked(i)); }
  const T& operator[](int i) const { return entries_.at(checked(i)); }

  void push_back(const T& value) { entries_.push_back(value); }
  // Entries in order (1 first), for range-for.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const Table&) const = default;

 private:
  size_t checked(int i) const {
    if (!has(i)) {
      throw std::out_of_range("table index " + std::to_string(i) + " outside 1.." +
                              std::to_string(size()));
    }
    return static_cast<size_t>(i - 1);
  }
  std::vector<T> entries_;
};

}  // namespace kestrove
