#pragma once
// The save records in the browser's localStorage: one item per record, named
// "kestrove/<record>", holding the record's fields as stored_json.h writes them beside the
// game version that wrote the item and when (UTC), as the desktop's rows do:
//   {"version": "0.1.0", "time": "2026-12-24T12:00:00.000Z", "fields": {...}}
// Nothing here stops play. An item that does not decode (lists nested too deep among the
// ways) is copied aside (to "kestrove/<record>.damaged-<UTC time>") and then reads as empty.
// An item is only removed once its copy is written: while the copy is refused, the item is
// left as it is, and a save or an erase of its record tries the copy again first and is not
// done if it still fails. A write the browser refuses (its quota is full, or storage is off)
// is reported and play goes on. Each is one line on standard error (the page's console);
// every save also tells the page whether it was stored, so a failed one is said to the player.
#include <map>
#include <string>

#include "platform/services/storage.h"

namespace kestrove {

class LocalStorage : public Storage {
 public:
  explicit LocalStorage(std::string gameVersion);

  StoredRecord read(const std::string& record) override;
  bool isEmpty(const std::string& record) override;
  bool write(const std::string& record, const StoredRecord& fields) override;
  void erase(const std::string& record) override;

  static std::string itemName(const std::string& record) { return "kestrove/" + record; }

 private:
  bool setAside(const std::string& record, const std::string& text, const std::string& problem,
                std::string& refused);
  bool clearOfUncopiedItem(const std::string& record, std::string& refused);

  std::string gameVersion_;
  // Bad items whose copy aside was refused, and why they cannot be read: left as they are.
  std::map<std::string, std::string> unreadable_;
};

}  // namespace kestrove
