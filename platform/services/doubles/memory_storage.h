#pragma once
// In-memory storage for tests and the replay runner: records live as long as the object,
// so a runner `restart` that keeps the object keeps the records.
#include <map>
#include <string>

#include "platform/services/storage.h"

namespace kestrove {

class MemoryStorage : public Storage {
 public:
  StoredRecord read(const std::string& record) override {
    auto it = records_.find(record);
    return it == records_.end() ? StoredRecord{} : it->second;
  }
  bool isEmpty(const std::string& record) override { return read(record).empty(); }
  bool write(const std::string& record, const StoredRecord& fields) override {
    ++writes_;
    if (full_) return false;
    if (fields.empty()) {
      records_.erase(record);
    } else {
      records_[record] = fields;
    }
    return true;
  }
  void erase(const std::string& record) override {
    ++erases_;
    records_.erase(record);
  }

  // While full, as a browser's storage over its quota, every write is refused; erasing works.
  void setFull(bool full) { full_ = full; }

  int writes() const { return writes_; }
  int erases() const { return erases_; }
  const std::map<std::string, StoredRecord>& records() const { return records_; }

 private:
  std::map<std::string, StoredRecord> records_;
  int writes_ = 0;
  int erases_ = 0;
  bool full_ = false;
};

}  // namespace kestrove
