#include "platform/services/sqlite_storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <tuple>
#include <vector>

#include "platform/base/printable_text.h"
#include "platform/services/stored_json.h"

namespace kestrove {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kApplicationId = "1263752278";  // 0x4B535456, "KSTV"

// One line per event, whatever the paths and messages quoted in it hold.
void log(const std::string& line) {
  std::cerr << "save data: " << printable(line, kWholeText) << '\n';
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

void syncDirectory(const fs::path& dir) {
  if (const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The database file is the player's: owner-only. SQLite gives its WAL and shared-memory
// files the same mode.
bool makeOwnerOnlyFile(const fs::path& file, std::string& error) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot create " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  return true;
}

// An existing file is made owner-only too; false (errno set) when it cannot be written.
bool makeOwnerOnly(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
  ::close(fd);
  return true;
}

// What keeps SQLite from writing a file that is sound: permissions, a full disk, a header
// that asks for a newer SQLite.
bool blocksWriting(int rc) {
  switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

// A path as a file: URI: everything but unreserved characters and slashes percent-encoded.
std::string uriPath(const fs::path& path) {
  std::string out;
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

// A name from the file, quoted and kept short (log() makes the whole line printable).
std::string quotedForLog(const std::string& text) {
  return "\"" + text.substr(0, kShownBytes) + (text.size() > kShownBytes ? "...\"" : "\"");
}

// The names the game gives its records are plain printable text; a row under any other
// name (a NUL or a control byte in it, a blob, nothing at all) is none of the game's.
bool isRecordName(int type, const std::string& name) {
  return type == SQLITE_TEXT && !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// What stands where the save file belongs when it is not a plain file, or "".
std::string whatIsInTheWay(const fs::file_status& status) {
  switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::none:
    case fs::file_type::regular:
      return "";
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a named pipe (FIFO)";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    default:
      return "something that is not a file";
  }
}

// SQLite takes a file shorter than its header, or cut inside its first page, for an empty
// database (a file of 1 byte) or a damaged one; our files are only ever put in place whole,
// so such a file lost what it held. "" when the file starts as a whole database does, or
// cannot be read here (SQLite then says why).
std::string notAWholeDatabase(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return "";
  const std::string bytes = std::to_string(size) + (size == 1 ? " byte" : " bytes");
  if (size == 0) return "the file is empty (0 bytes)";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "";
  unsigned char header[100] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto got = static_cast<size_t>(in.gcount());
  static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
  if (got < sizeof kMagic || std::memcmp(header, kMagic, sizeof kMagic) != 0) {
    return "it is not an SQLite database (" + bytes + ", no database header)";
  }
  if (got < sizeof header) return "it is cut short (" + bytes + ", less than its header)";
  const unsigned field = header[16] << 8 | header[17];
  const std::uintmax_t page = field == 1 ? 65536 : field;
  const bool validPage = page >= 512 && page <= 65536 && (page & (page - 1)) == 0;
  if (validPage && size < page) {
    return "it is cut short (" + bytes + ", less than its first page of " + std::to_string(page) +
           ")";
  }
  return "";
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

SqliteStorage::OpenResult SqliteStorage::verdict(int rc, const std::string& problem,
                                                 std::string& out) const {
  // A header naming a schema format this SQLite does not know: nothing of it can be read,
  // so it is kept aside as it is, like a damaged file, and saving starts afresh.
  if (isDamage(rc) || problem.find("unsupported file format") != std::string::npos) {
    out = problem;
    return OpenResult::Damaged;
  }
  if (blocksWriting(rc)) {
    out = whyNotWritable(problem);
    return OpenResult::ReadOnly;
  }
  out = problem;
  return OpenResult::Failed;
}

SqliteStorage::OpenResult SqliteStorage::tryOpen(std::string& problem) {
  if (!makeOwnerOnlyDirectories(directory_, problem)) return OpenResult::Failed;
  std::error_code ec;
  const fs::file_status status = fs::status(file_, ec);
  // Nothing is opened, moved or set aside: a folder is not ours to move, and opening a named
  // pipe would wait for a writer for ever. Every save looks again.
  if (const std::string inTheWay = whatIsInTheWay(status); !inTheWay.empty()) {
    problem = inTheWay + " is where the save file belongs";
    return OpenResult::Failed;
  }
  if (status.type() == fs::file_type::not_found) {
    if (!setAsideOrphans(problem) || !createFresh(problem)) return OpenResult::Failed;
  } else if (problem = notAWholeDatabase(file_); !problem.empty()) {
    return OpenResult::Damaged;
  }
  if (!makeOwnerOnly(file_)) {
    problem = whyNotWritable(std::strerror(errno));
    return OpenResult::ReadOnly;
  }
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    problem = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return OpenResult::Failed;
  }
  keepAsFound(true);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Look before changing anything, so that a damaged or foreign file is set aside exactly as
  // it was found. integrity_check, unlike quick_check, also compares the records index with
  // the rows; on a file of a few kilobytes that costs nothing.
  std::string found;
  if (const int rc = execute(db_, "PRAGMA integrity_check", "ok", found); rc != SQLITE_OK) {
    return verdict(rc, found, problem);
  }
  if (const OpenResult ours = checkOwnership(problem); ours != OpenResult::Ok) return ours;
  // A file with no tables at all gets its records table; one whose records table has another
  // shape is some other program's, found when the statements are prepared.
  if (const int rc = execute(db_, kCreateTable, nullptr, found); rc != SQLITE_OK) {
    return verdict(rc, found, problem);
  }
  if (const OpenResult prepared = prepareStatements(true, problem); prepared != OpenResult::Ok) {
    return prepared;
  }
  // From here on the file is ours and sound. WAL with a full sync makes every commit
  // durable.
  const std::string markAsOurs = std::string("PRAGMA application_id = ") + kApplicationId;
  for (const auto& [sql, expect] : {std::pair{markAsOurs.c_str(), (const char*)nullptr},
                                    std::pair{"PRAGMA journal_mode=WAL", "wal"},
                                    std::pair{"PRAGMA synchronous=FULL", (const char*)nullptr}}) {
    if (const int rc = execute(db_, sql, expect, found); rc != SQLITE_OK) {
      // A journal mode that does not change means the file cannot be written either.
      return verdict(rc == SQLITE_CORRUPT && expect ? SQLITE_READONLY : rc, found, problem);
    }
  }
  keepAsFound(false);
  return OpenResult::Ok;
}

// Our files carry the game's application id in their header. A file without one is ours
// only while it holds nothing but a records table (or nothing at all: a new file); one with
// it always holds the records table.
SqliteStorage::OpenResult SqliteStorage::checkOwnership(std::string& problem) {
  std::string appId, found, tables;
  if (const int rc = execute(db_, "PRAGMA application_id", nullptr, found, &appId);
      rc != SQLITE_OK) {
    return verdict(rc, found, problem);
  }
  if (const int rc = execute(db_,
                             "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = "
                             "'table' AND name <> 'records'",
                             nullptr, found, &tables);
      rc != SQLITE_OK) {
    return verdict(rc, found, problem);
  }
  std::string hasRecords;
  if (const int rc = execute(db_,
                             "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = "
                             "'records'",
                             nullptr, found, &hasRecords);
      rc != SQLITE_OK) {
    return verdict(rc, found, problem);
  }
  if (appId == kApplicationId) {
    if (hasRecords != "1") {
      problem = "it is a Kestrove save file without its records table";
      return OpenResult::Damaged;
    }
    return OpenResult::Ok;
  }
  if (appId != "0") {
    problem = "not a Kestrove save file (its application id is " + appId + ")";
    return OpenResult::Damaged;
  }
  if (!tables.empty()) {
    problem = "not a Kestrove save file (it holds " + quotedForLog(tables) + ")";
    return OpenResult::Damaged;
  }
  return OpenResult::Ok;
}

SqliteStorage::OpenResult SqliteStorage::prepareStatements(bool forWriting, std::string& problem) {
  const std::tuple<sqlite3_stmt**, const char*, bool> statements[] = {
      {&select_, "SELECT fields FROM records WHERE name = ?1", false},
      {&upsert_,
       "INSERT INTO records (name, fields, game_version, written_at) VALUES (?1, ?2, ?3, ?4) "
       "ON CONFLICT (name) DO UPDATE SET fields = excluded.fields, "
       "game_version = excluded.game_version, written_at = excluded.written_at",
       true},
      {&delete_, "DELETE FROM records WHERE name = ?1", true},
  };
  for (const auto& [stmt, sql, writes] : statements) {
    if (writes && !forWriting) continue;
    const int rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr);
    if (rc != SQLITE_OK) {
      // A records table of another shape: some other program's database under our name.
      problem = std::string("not a Kestrove save file (") + sqlite3_errmsg(db_) + ")";
      return (rc & 0xff) == SQLITE_ERROR || isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
  }
  return OpenResult::Ok;
}

// A file that opens but cannot be written is read as it stands: first as SQLite reads any
// file, then, when not even its WAL index can be made (a read-only folder), as a file that
// nothing else changes meanwhile.
SqliteStorage::OpenResult SqliteStorage::openForReading(std::string& problem) {
  for (const char* how : {"mode=ro", "immutable=1"}) {
    close();
    const std::string uri = "file:" + uriPath(file_) + "?" + how;
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
      problem = db_ ? sqlite3_errmsg(db_) : "out of memory";
      continue;
    }
    keepAsFound(true);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    std::string found;
    const int rc = execute(db_, "PRAGMA integrity_check", "ok", found);
    if (rc != SQLITE_OK) {
      problem = found;
      if (isDamage(rc)) return OpenResult::Damaged;
      continue;
    }
    if (const OpenResult ours = checkOwnership(problem); ours != OpenResult::Ok) return ours;
    if (const OpenResult prepared = prepareStatements(false, problem); prepared != OpenResult::Ok) {
      return prepared;
    }
    return OpenResult::Ok;
  }
  close();
  return OpenResult::Failed;
}

void SqliteStorage::open() {
  std::string problem;
  OpenResult result = tryOpen(problem);
  if (result == OpenResult::ReadOnly) {
    readOnly_ = problem;
    result = openForReading(problem);
    if (result == OpenResult::Ok) {
      log(file_.string() + " cannot be written (" + readOnly_ +
          "); its records are read from it, and every save tries again");
      setAsideBadRows();
      return;
    }
  }
  if (result == OpenResult::Ok) {
    setAsideBadRows();
    return;
  }
  if (result == OpenResult::Damaged) {
    recoverFromDamage(problem);
    return;
  }
  close();
  lastProblem_ = file_.string() + ": " + problem;
  log(lastProblem_ + "; playing on without saving");
}

// Before a save, a file that could not be written is tried again: the disk may have room
// again, the file may be writable now. Quiet: the save that follows says what happened.
bool SqliteStorage::reopenForWriting(std::string& problem) {
  close();
  const OpenResult result = tryOpen(problem);
  if (result == OpenResult::Ok) {
    readOnly_.clear();
    lastProblem_.clear();
    return true;
  }
  if (result == OpenResult::Damaged) {
    recoverFromDamage(problem);
    return db_ != nullptr && readOnly_.empty();
  }
  if (result == OpenResult::ReadOnly) {
    readOnly_ = problem;
    std::string reading;
    if (openForReading(reading) != OpenResult::Ok) close();
  } else {
    close();
    lastProblem_ = file_.string() + ": " + problem;
  }
  return false;
}

void SqliteStorage::keepAsFound(bool keep) {
  // Closing the last connection normally checkpoints the WAL into the file; a file that is
  // to be set aside, or read only, must stay as it was found.
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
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
  keepAsFound(true);
  close();
  readOnly_.clear();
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

// A new file is made whole under a temporary name and then put in place, so that a game
// killed while making it never leaves a half-made kestrove.db behind.
bool SqliteStorage::createFresh(std::string& problem) {
  const fs::path fresh = file_.string() + ".new";
  std::error_code ignored;
  // What a game killed while making it left behind held no record yet, its WAL included.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fresh.string() + suffix, ignored);
  if (!makeOwnerOnlyFile(fresh, problem)) return false;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  const std::string setUp = std::string("PRAGMA application_id = ") + kApplicationId + "; " +
                            kCreateTable + "; PRAGMA journal_mode=WAL";
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) problem = db ? sqlite3_errmsg(db) : "out of memory";
  sqlite3_close_v2(db);
  if (rc == SQLITE_OK && std::rename(fresh.c_str(), file_.c_str()) != 0) {
    problem = "cannot put " + file_.string() + " in place: " + std::strerror(errno);
    rc = SQLITE_CANTOPEN;
  }
  if (rc != SQLITE_OK) {
    fs::remove(fresh, ignored);
    return false;
  }
  syncDirectory(file_.parent_path());
  return true;
}

// The real reason a file cannot be written, rather than what SQLite met first ("disk I/O
// error" when the WAL index cannot be made in a read-only folder).
std::string SqliteStorage::notWritten() const {
  if (readOnly_.empty()) return lastProblem_;
  return file_.string() + " cannot be written (" + readOnly_ + ")";
}

std::string SqliteStorage::whyNotWritable(const std::string& sqliteSays) const {
  if (::access(file_.c_str(), W_OK) != 0 && errno != ENOENT) {
    return errno == EROFS ? "it is on a read-only file system" : "the file is read-only";
  }
  if (::access(directory_.c_str(), W_OK) != 0) {
    return errno == EROFS ? "it is on a read-only file system"
                          : "the folder " + directory_.string() + " is read-only";
  }
  if (struct statvfs disk{}; ::statvfs(directory_.c_str(), &disk) == 0 && disk.f_bavail == 0) {
    return "the disk is full";
  }
  if (std::ifstream in(file_, std::ios::binary); in) {
    unsigned char header[20] = {};
    if (in.read(reinterpret_cast<char*>(header), sizeof header) && header[18] > 2) {
      return "its header asks for a newer SQLite to write it (write version " +
             std::to_string(header[18]) + ")";
    }
  }
  return sqliteSays;
}

fs::path SqliteStorage::asidePath() const {
  const std::string stamp = file_.string() + ".damaged-" + utcTime("%Y%m%dT%H%M%SZ", false);
  // A WAL may be set aside without its file, so its name is looked for too.
  auto used = [](const fs::path& aside) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(aside, ec)) ||
           fs::exists(fs::symlink_status(aside.string() + "-wal", ec)) ||
           fs::exists(fs::symlink_status(aside.string() + "-shm", ec));
  };
  fs::path aside = stamp;
  for (int n = 2; used(aside); ++n) aside = stamp + "-" + std::to_string(n);
  return aside;
}

// A WAL (or its index) with no database beside it belongs to a file that is gone: SQLite
// would apply it to the new file, bringing back a deleted save or damaging the new one. It
// is set aside as it is; when it cannot be, no new file is made over it.
bool SqliteStorage::setAsideOrphans(std::string& problem) {
  std::vector<std::string> found;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file_.string() + suffix, ec))) found.push_back(suffix);
  }
  if (found.empty()) return true;
  const fs::path aside = asidePath();
  std::string kept;
  for (const std::string& suffix : found) {
    const std::string from = file_.string() + suffix, to = aside.string() + suffix;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
      problem = from + " is left from a save file that is gone and cannot be set aside (" +
                std::strerror(errno) + ")";
      return false;
    }
    kept += (kept.empty() ? "" : " and ") + to;
  }
  log(file_.string() + found.front() + " was found without its save file; kept as " + kept +
      ", never applied to a new one");
  return true;
}

// The file and its WAL are moved as they are: what is kept is what was found.
bool SqliteStorage::renameAside(fs::path& aside, std::string& error) {
  aside = asidePath();
  if (std::rename(file_.c_str(), aside.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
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

// Every row is decoded once, when the file is opened: a row that does not decode, holds no
// fields (the game never writes one: writing no fields erases the record), or is under a
// name none of the game's records has, is kept in a copy of the file and cleared, so that
// reads are plain queries and the next write cannot silently overwrite the only copy. Rows
// are cleared by their row id, so a bad row never touches another. In a file that cannot be
// written it is left in place.
void SqliteStorage::setAsideBadRows() {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT rowid, name, fields FROM records", -1, &rows, nullptr) !=
      SQLITE_OK) {
    return;
  }
  struct BadRow {
    sqlite3_int64 rowid;
    std::string record;
    std::string problem;
  };
  std::vector<BadRow> bad;
  while (sqlite3_step(rows) == SQLITE_ROW) {
    // The name whole, bytes and length: a NUL inside it does not end it.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows, 1));
    const std::string name(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(rows, 1)));
    std::string problem;
    if (!isRecordName(sqlite3_column_type(rows, 1), name)) {
      problem = "its name is none the game gives a record";
    } else if (decodeRow(rows, 2, problem)) {
      continue;
    }
    bad.push_back({sqlite3_column_int64(rows, 0), name, problem});
  }
  sqlite3_finalize(rows);
  if (bad.empty()) return;

  fs::path aside;
  std::string error;
  const bool kept = readOnly_.empty() && copyAside(aside, error);
  sqlite3_stmt* clear = nullptr;
  if (kept) sqlite3_prepare_v2(db_, "DELETE FROM records WHERE rowid = ?1", -1, &clear, nullptr);
  for (const auto& [rowid, record, problem] : bad) {
    const std::string what = "record " + quotedForLog(record) + " in " + file_.string() +
                             " cannot be read (" + problem + ")";
    if (kept) {
      sqlite3_bind_int64(clear, 1, rowid);
      // If the row cannot be cleared, it is at least not reported and copied again.
      if (sqlite3_step(clear) != SQLITE_DONE) unreadable_.insert(record);
      sqlite3_reset(clear);
      log(what + "; the file is kept as " + aside.string() + ", the record starts empty");
    } else {
      unreadable_.insert(record);
      log(what + (readOnly_.empty() ? " and could not be copied aside (" + error + ")" : "") +
          "; it reads as empty and is left in place");
    }
  }
  sqlite3_finalize(clear);
}

std::optional<StoredRecord> SqliteStorage::decodeRow(sqlite3_stmt* stmt, int column,
                                                     std::string& problem) {
  if (sqlite3_column_type(stmt, column) != SQLITE_TEXT) {
    problem = "the fields are not a text";
    return std::nullopt;
  }
  // Measured before anything is decoded: a record far larger than the game writes would
  // take minutes and gigabytes to decode.
  const auto size = static_cast<size_t>(sqlite3_column_bytes(stmt, column));
  if (size > kMaxRecordBytes) {
    problem = tooLarge(size);
    return std::nullopt;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  std::optional<StoredRecord> fields = decodeStoredFields({text, size}, problem);
  if (fields && fields->empty()) {
    problem = "it holds no fields";
    return std::nullopt;
  }
  return fields;
}

std::string SqliteStorage::tooLarge(size_t bytes) {
  return "it is " + std::to_string(bytes) + " bytes, more than the " +
         std::to_string(kMaxRecordBytes) + " any record of the game takes";
}

StoredRecord SqliteStorage::read(const std::string& record) {
  if (!db_ || unreadable_.count(record)) return {};
  sqlite3_bind_text(select_, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(select_);
  std::string problem;
  std::optional<StoredRecord> fields = StoredRecord{};
  if (rc == SQLITE_ROW) fields = decodeRow(select_, 0, problem);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) problem = sqlite3_errmsg(db_);
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  // Every row decoded when the file was opened; what fails now is the file itself, which
  // the next write sets aside if it is damaged.
  if (!fields || (rc != SQLITE_ROW && rc != SQLITE_DONE)) {
    if (reported_.insert(record).second) {
      log("record " + quotedForLog(record) + " cannot be read from " + file_.string() + " (" +
          problem + "); it reads as empty");
    }
    return {};
  }
  return std::move(*fields);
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

bool SqliteStorage::write(const std::string& record, const StoredRecord& fields) {
  if (fields.empty()) {
    erase(record);
    return true;
  }
  if (!writable() && !reopenForWriting(lastProblem_)) {
    log("record " + quotedForLog(record) + " was not written: " + notWritten());
    return false;
  }
  const std::string text = encodeStoredFields(fields);
  // What would be refused when read back is not written over the record it replaces.
  if (text.size() > kMaxRecordBytes) {
    log("record " + quotedForLog(record) + " was not written: " + tooLarge(text.size()));
    return false;
  }
  unreadable_.erase(record);
  reported_.erase(record);
  int rc = SQLITE_OK;
  std::string problem;
  if (runUpsert(record, text, rc, problem)) return true;
  // A file found damaged while writing is set aside; the record then goes to the fresh one.
  if (isDamage(rc)) {
    recoverFromDamage(problem);
    if (!writable()) problem = notWritten();
    if (writable() && runUpsert(record, text, rc, problem)) return true;
  }
  log("record " + quotedForLog(record) + " was not written to " + file_.string() + ": " +
      (isDamage(rc) ? problem : whyNotWritable(problem)));
  return false;
}

void SqliteStorage::erase(const std::string& record) {
  if (!writable() && !reopenForWriting(lastProblem_)) {
    log("record " + quotedForLog(record) + " was not erased: " + notWritten());
    return;
  }
  unreadable_.erase(record);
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
  log("record " + quotedForLog(record) + " was not erased from " + file_.string() + ": " +
      whyNotWritable(problem));
}

}  // namespace kestrove
