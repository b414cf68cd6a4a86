#pragma once
// The save records on disk: one SQLite database, kestrove.db, in the save directory (made
// owner-only), one row per record. A row holds the record's fields as stored_json.h writes
// them, and beside them the game version that wrote the row and when (UTC), so a later
// version can tell old rows apart; the file's header carries the game's application id. The
// database runs in WAL mode with a full sync on every commit, and each write is one
// transaction: a crash leaves the last committed record.
//
// Nothing here stops play. A file that is not a database, is damaged, or is another
// program's (another application id, or no id and tables that are not ours) is renamed
// aside ("kestrove.db.damaged-<UTC time>") and a fresh one is started; a row that does not decode
// is copied aside the same way and then reads as empty. Each is one line on standard
// error. A write that fails is one line on standard error, and play goes on.
#include <filesystem>
#include <set>
#include <string>

#include "platform/services/storage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kestrove {

class SqliteStorage : public Storage {
 public:
  static constexpr const char* kFileName = "kestrove.db";

  SqliteStorage(std::filesystem::path directory, std::string gameVersion);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  StoredRecord read(const std::string& record) override;
  bool isEmpty(const std::string& record) override;
  void write(const std::string& record, const StoredRecord& fields) override;
  void erase(const std::string& record) override;

  const std::filesystem::path& file() const { return file_; }
  bool isOpen() const { return db_ != nullptr; }

 private:
  enum class OpenResult { Ok, Damaged, Failed };
  OpenResult tryOpen(std::string& problem);
  void open();
  void close();
  // Closes the damaged file, renames it aside and starts a fresh one.
  void recoverFromDamage(const std::string& problem);
  std::filesystem::path asidePath() const;  // kestrove.db.damaged-<UTC time>, unused so far
  bool renameAside(std::filesystem::path& aside, std::string& error);
  bool copyAside(std::filesystem::path& aside, std::string& error);
  bool runUpsert(const std::string& record, const std::string& fields, int& rc,
                 std::string& problem);

  std::filesystem::path directory_;
  std::filesystem::path file_;
  std::string gameVersion_;
  std::string lastProblem_;
  std::set<std::string> unreadable_;  // bad rows that could not be copied aside: left alone
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace kestrove
