#include "platform/services/sqlite_storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <iostream>

#include "platform/services/stored_json.h"

namespace kestrove {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kApplicationId = "1263752278";  // 0x4B535456, "KSTV"

// One line per event, whatever the messages quoted in it hold.
void log(std::string line) {
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::cerr << "save data: " << line << '\n';
}

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string utcTime(const char* format, bool withMillis) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buffer[40];
  std::strftime(buffer, sizeof buffer, format, &tm);
  std::string text = buffer;
  if (withMillis) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(ms.count()));
    text += millis;
  }
  return text;
}

// Creates each missing directory of `dir` owner-only, as the save directory must be.
bool makeOwnerOnlyDirectories(const fs::path& dir, std::string& error) {
  fs::path sofar;
  for (const fs::path& part : dir) {
    sofar /= part;
    if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot create " + sofar.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  if (!fs::is_directory(dir)) {
    error = dir.string() + " is not a directory";
    return false;
  }
  return true;
}

// The database file is the player's: owner-only. SQLite gives its WAL and shared-memory
// files the same mode. A file made here has its directory entry synced too, so that the
// first save survives a power cut.
bool makeOwnerOnlyFile(const fs::path& file, std::string& error) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const bool created = fd >= 0;
  if (!created && errno == EEXIST) fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
  ::close(fd);
  if (created) {
    if (const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS records (name TEXT PRIMARY KEY NOT NULL, fields TEXT NOT NULL, "
    "game_version TEXT NOT NULL, written_at TEXT NOT NULL)";

// One statement run to its end, for set-up. With `expect`, the first returned row must say
// that; with `firstRow`, the first row's text is kept there.
int execute(sqlite3* db, const char* sql, const char* expect, std::string& problem,
            std::string* firstRow = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    problem = std::string(sql) + ": " + sqlite3_errmsg(db);
    return rc;
  }
  bool first = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (first && firstRow) *firstRow = text ? text : "";
    if (first && expect && (!text || std::strcmp(text, expect) != 0)) {
      // quick_check lists every problem it finds; the first one tells enough.
      problem = std::string(sql) + " says: " + (text ? text : "nothing");
      sqlite3_finalize(stmt);
      return SQLITE_CORRUPT;
    }
    first = false;
  }
  if (rc != SQLITE_DONE) problem = std::string(sql) + ": " + sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SqliteStorage::SqliteStorage(fs::path directory, std::string gameVersion)
    : directory_(std::move(directory)),
      file_(directory_ / kFileName),
      gameVersion_(std::move(gameVersion)) {
  open();
}

SqliteStorage::~SqliteStorage() { close(); }

SqliteStorage::OpenResult SqliteStorage::tryOpen(std::string& problem) {
  if (!makeOwnerOnlyDirectories(directory_, problem) || !makeOwnerOnlyFile(file_, problem)) {
    return OpenResult::Failed;
  }
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    problem = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return OpenResult::Failed;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Look before changing anything, so that a damaged or foreign file is set aside exactly as
  // it was found; quick_check finds damage now rather than in the middle of play.
  if (const int rc = execute(db_, "PRAGMA quick_check", "ok", problem); rc != SQLITE_OK) {
    return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  // Our files carry the game's application id in their header. A file without one is ours
  // only while it holds nothing but a records table (or nothing at all: a new file).
  std::string appId, foreign;
  if (const int rc = execute(db_, "PRAGMA application_id", nullptr, problem, &appId);
      rc != SQLITE_OK) {
    return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  if (appId != kApplicationId) {
    if (appId != "0") {
      problem = "not a Kestrove save file (its application id is " + appId + ")";
      return OpenResult::Damaged;
    }
    if (const int rc = execute(db_,
                               "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                               "name <> 'records'",
                               nullptr, problem, &foreign);
        rc != SQLITE_OK) {
      return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    if (!foreign.empty()) {
      problem = "not a Kestrove save file (it holds a table \"" + foreign + "\")";
      return OpenResult::Damaged;
    }
  }
  if (const int rc = execute(db_, kCreateTable, nullptr, problem); rc != SQLITE_OK) {
    return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&select_, "SELECT fields FROM records WHERE name = ?1"},
      {&upsert_,
       "INSERT INTO records (name, fields, game_version, written_at) VALUES (?1, ?2, ?3, ?4) "
       "ON CONFLICT (name) DO UPDATE SET fields = excluded.fields, "
       "game_version = excluded.game_version, written_at = excluded.written_at"},
      {&delete_, "DELETE FROM records WHERE name = ?1"},
  };
  for (const auto& [stmt, sql] : statements) {
    const int rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr);
    if (rc != SQLITE_OK) {
      // A records table of another shape: some other program's database under our name.
      problem = std::string("not a Kestrove save file (") + sqlite3_errmsg(db_) + ")";
      return (rc & 0xff) == SQLITE_ERROR || isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
  }
  // WAL with a full sync makes every commit durable.
  const std::string markAsOurs = std::string("PRAGMA application_id = ") + kApplicationId;
  for (const auto& [sql, expect] : {std::pair{markAsOurs.c_str(), (const char*)nullptr},
                                    std::pair{"PRAGMA journal_mode=WAL", "wal"},
                                    std::pair{"PRAGMA synchronous=FULL", (const char*)nullptr}}) {
    if (const int rc = execute(db_, sql, expect, problem); rc != SQLITE_OK) {
      return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
  }
  return OpenResult::Ok;
}

void SqliteStorage::open() {
  std::string problem;
  const OpenResult result = tryOpen(problem);
  if (result == OpenResult::Ok) return;
  close();
  if (result == OpenResult::Damaged) {
    recoverFromDamage(problem);
    return;
  }
  lastProblem_ = file_.string() + ": " + problem;
  log(lastProblem_ + "; playing on without saving");
}

void SqliteStorage::close() {
  for (sqlite3_stmt** stmt : {&select_, &upsert_, &delete_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteStorage::recoverFromDamage(const std::string& problem) {
  close();
  fs::path aside;
  std::string error;
  if (!renameAside(aside, error)) {
    lastProblem_ =
        file_.string() + " is damaged (" + problem + ") and could not be set aside (" + error + ")";
    log(lastProblem_ + "; playing on without saving");
    return;
  }
  std::string again;
  if (tryOpen(again) != OpenResult::Ok) {
    close();
    lastProblem_ = file_.string() + ": " + again;
    log(file_.string() + " was damaged (" + problem + ") and is kept as " + aside.string() +
        "; a fresh one cannot be started (" + again + "); playing on without saving");
    return;
  }
  log(file_.string() + " was damaged (" + problem + "); kept as " + aside.string() +
      ", the records start empty");
}

fs::path SqliteStorage::asidePath() const {
  const std::string stamp = file_.string() + ".damaged-" + utcTime("%Y%m%dT%H%M%SZ", false);
  fs::path aside = stamp;
  for (int n = 2; fs::exists(aside); ++n) aside = stamp + "-" + std::to_string(n);
  return aside;
}

bool SqliteStorage::renameAside(fs::path& aside, std::string& error) {
  aside = asidePath();
  if (std::rename(file_.c_str(), aside.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  // The WAL belongs to the file it was written for.
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path side = file_.string() + suffix;
    if (fs::exists(side)) std::rename(side.c_str(), (aside.string() + suffix).c_str());
  }
  return true;
}

bool SqliteStorage::copyAside(fs::path& aside, std::string& error) {
  aside = asidePath();
  sqlite3* copy = nullptr;
  int rc =
      sqlite3_open_v2(aside.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    ::chmod(aside.c_str(), 0600);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
    if (backup) {
      sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
    }
    rc = sqlite3_errcode(copy);
  }
  if (rc != SQLITE_OK) error = copy ? sqlite3_errmsg(copy) : "out of memory";
  sqlite3_close_v2(copy);
  return rc == SQLITE_OK;
}

StoredRecord SqliteStorage::read(const std::string& record) {
  if (!db_ || unreadable_.count(record)) return {};
  sqlite3_bind_text(select_, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(select_);
  std::string problem;
  std::optional<StoredRecord> fields = StoredRecord{};
  if (rc == SQLITE_ROW) {
    if (sqlite3_column_type(select_, 0) != SQLITE_TEXT) {
      problem = "the fields are not a text";
      fields.reset();
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
      fields = decodeStoredFields({text, static_cast<size_t>(sqlite3_column_bytes(select_, 0))},
                                  problem);
    }
  } else if (rc != SQLITE_DONE) {
    problem = sqlite3_errmsg(db_);
  }
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);

  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    if (isDamage(rc)) {
      recoverFromDamage(problem);
    } else {
      log("record \"" + record + "\" cannot be read from " + file_.string() + " (" + problem +
          "); it reads as empty");
    }
    return {};
  }
  if (fields) return std::move(*fields);

  // Keep the undecodable row in a copy of the file, then clear it, so that the next write
  // cannot silently overwrite the only copy.
  fs::path aside;
  std::string error;
  const std::string what =
      "record \"" + record + "\" in " + file_.string() + " cannot be read (" + problem + ")";
  if (copyAside(aside, error)) {
    sqlite3_bind_text(delete_, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    // If the row cannot be cleared, it is at least not reported and copied again.
    if (sqlite3_step(delete_) != SQLITE_DONE) unreadable_.insert(record);
    sqlite3_reset(delete_);
    sqlite3_clear_bindings(delete_);
    log(what + "; the file is kept as " + aside.string() + ", the record starts empty");
  } else {
    unreadable_.insert(record);
    log(what + " and could not be copied aside (" + error +
        "); it reads as empty and is left in place");
  }
  return {};
}

bool SqliteStorage::isEmpty(const std::string& record) { return read(record).empty(); }

bool SqliteStorage::runUpsert(const std::string& record, const std::string& fields, int& rc,
                              std::string& problem) {
  const std::string when = utcTime("%Y-%m-%dT%H:%M:%S", true);
  sqlite3_bind_text(upsert_, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 2, fields.data(), static_cast<int>(fields.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 3, gameVersion_.data(), static_cast<int>(gameVersion_.size()),
                    SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 4, when.data(), static_cast<int>(when.size()), SQLITE_TRANSIENT);
  rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) problem = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return rc == SQLITE_DONE;
}

void SqliteStorage::write(const std::string& record, const StoredRecord& fields) {
  if (fields.empty()) {
    erase(record);
    return;
  }
  if (!db_) {
    log("record \"" + record + "\" was not written: " + lastProblem_);
    return;
  }
  unreadable_.erase(record);
  const std::string text = encodeStoredFields(fields);
  int rc = SQLITE_OK;
  std::string problem;
  if (runUpsert(record, text, rc, problem)) return;
  // A file found damaged while writing is set aside; the record then goes to the fresh one.
  if (isDamage(rc)) {
    recoverFromDamage(problem);
    if (!db_) problem = lastProblem_;
    if (db_ && runUpsert(record, text, rc, problem)) return;
  }
  log("record \"" + record + "\" was not written to " + file_.string() + ": " + problem);
}

void SqliteStorage::erase(const std::string& record) {
  unreadable_.erase(record);
  if (!db_) {
    log("record \"" + record + "\" was not erased: " + lastProblem_);
    return;
  }
  sqlite3_bind_text(delete_, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(delete_);
  const std::string problem = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
  sqlite3_reset(delete_);
  sqlite3_clear_bindings(delete_);
  if (rc == SQLITE_DONE) return;
  if (isDamage(rc)) {
    recoverFromDamage(problem);  // the fresh file holds no record at all
    return;
  }
  log("record \"" + record + "\" was not erased from " + file_.string() + ": " + problem);
}

}  // namespace kestrove
