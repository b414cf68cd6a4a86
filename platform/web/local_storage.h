#pragma once
// The save records in the browser's localStorage: one item per record, named
// "kestrove/<record>", holding the record's fields as stored_json.h writes them beside the
// game version that wrote the item and when (UTC), as the desktop's rows do:
//   {"version": "0.1.0", "time": "2026-12-24T12:00:00.000Z", "fields": {...}}
// Nothing here stops play. An item that does not decode is copied aside (to
// "kestrove/<record>.damaged-<UTC time>") and then reads as empty; a write the browser
// refuses (its quota is full, or storage is off) is reported and play goes on. Each is one
// line on standard error (the page's console).
#include <set>
#include <string>

#include "platform/services/storage.h"

namespace kestrove {

class LocalStorage : public Storage {
 public:
  explicit LocalStorage(std::string gameVersion);

  StoredRecord read(const std::string& record) override;
  bool isEmpty(const std::string& record) override;
  void write(const std::string& record, const StoredRecord& fields) override;
  void erase(const std::string& record) override;

  static std::string itemName(const std::string& record) { return "kestrove/" + record; }

 private:
  void setAside(const std::string& record, const std::string& text, const std::string& problem);

  std::string gameVersion_;
  std::set<std::string> unreadable_;  // bad items that could not be copied aside: left alone
};

}  // namespace kestrove
