#pragma once
// The save records on disk: one SQLite database, kestrove.db, in the save directory (made
// owner-only), one row per record. A row holds the record's fields as stored_json.h writes
// them, and beside them the game version that wrote the row and when (UTC), so a later
// version can tell old rows apart; the file's header carries the game's application id. The
// database runs in WAL mode with a full sync on every commit, and each write is one
// transaction: a crash leaves the last committed record.
//
// Nothing here stops play. A file that is not a whole database (shorter than its header or
// its first page, no database header), is damaged (integrity_check), is empty, or is another
// program's (another application id, or no id and tables that are not ours), or ours without
// its records table, is renamed aside with its WAL, as it was found
// ("kestrove.db.damaged-<UTC time>"), and a fresh one is started. A WAL found without its
// file is set aside the same way before a fresh file is made, never applied to it. A row that
// does not decode, holds no fields, is larger than kMaxRecordBytes or is under a name none of
// the game's records has is found when the file opens: the file is copied aside the same way
// and that row cleared, so it reads as empty; reads are plain queries. A file that is sound
// but cannot be written (read-only, a full disk, a header asking for a newer SQLite) is read
// as it stands, and every save tries again; a folder or anything else that is not a file
// where the file belongs is named, left alone, and every save looks again. Each of these is
// one line on standard error naming the cause. A write that fails is one line on standard
// error, and play goes on.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/services/storage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kestrove {

class SqliteStorage : public Storage {
 public:
  static constexpr const char* kFileName = "kestrove.db";
  // The most a record's stored fields may take. The game's largest record, a level with every
  // item held and every flag set, takes under 2 KB; a row larger than this is refused before
  // it is decoded.
  static constexpr size_t kMaxRecordBytes = 64 * 1024;

  SqliteStorage(std::filesystem::path directory, std::string gameVersion);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  StoredRecord read(const std::string& record) override;
  bool isEmpty(const std::string& record) override;
  bool write(const std::string& record, const StoredRecord& fields) override;
  void erase(const std::string& record) override;

  const std::filesystem::path& file() const { return file_; }
  bool isOpen() const { return db_ != nullptr; }

 private:
  // Damaged: set it aside. ReadOnly: sound, but it cannot be written now.
  enum class OpenResult { Ok, Damaged, ReadOnly, Failed };
  OpenResult tryOpen(std::string& problem);
  OpenResult verdict(int rc, const std::string& problem, std::string& out) const;
  OpenResult checkOwnership(std::string& problem);
  OpenResult prepareStatements(bool forWriting, std::string& problem);
  OpenResult openForReading(std::string& problem);
  bool setAsideOrphans(std::string& problem);
  bool createFresh(std::string& problem);
  void open();
  bool reopenForWriting(std::string& problem);
  bool writable() const { return db_ && readOnly_.empty(); }
  void keepAsFound(bool keep);
  void close();
  // Closes the damaged file, renames it aside as it is and starts a fresh one.
  void recoverFromDamage(const std::string& problem);
  void setAsideBadRows();
  static std::optional<StoredRecord> decodeRow(sqlite3_stmt* stmt, int column,
                                               std::string& problem);
  static std::string tooLarge(size_t bytes);
  std::string whyNotWritable(const std::string& sqliteSays) const;
  std::string notWritten() const;           // why a save cannot be written, for its log line
  std::filesystem::path asidePath() const;  // kestrove.db.damaged-<UTC time>, unused so far
  bool renameAside(std::filesystem::path& aside, std::string& error);
  bool copyAside(std::filesystem::path& aside, std::string& error);
  bool runUpsert(const std::string& record, const std::string& fields, int& rc,
                 std::string& problem);

  std::filesystem::path directory_;
  std::filesystem::path file_;
  std::string gameVersion_;
  std::string lastProblem_;
  std::string readOnly_;              // why the open file cannot be written, or ""
  std::set<std::string> unreadable_;  // bad rows that could not be copied aside: left alone
  std::set<std::string> reported_;    // rows whose read failed, said once
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace kestrove
