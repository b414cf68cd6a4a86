// The save records on disk: round trips of every field type and of a level's record,
// durability across reopening, where the file lives and with which permissions, and what
// happens to every kind of broken input.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>

#include "platform/services/doubles/memory_storage.h"
#include "platform/services/save_location.h"
#include "platform/services/sqlite_storage.h"
#include "tests/services/level_record.h"
#include "tests/services/temp_dir.h"

namespace kestrove {
namespace {

namespace fs = std::filesystem;
using test::levelRecord;
using test::TempDir;

// insertRow and some of the SQL below spell this name out, so a change here has to be made there
// too.
const char* kRecord = "Kestrove_01";

// Counts newlines, so text after the last newline does not count and an empty log gives 0.
int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Lists the database files set aside, leaving out the -wal and -shm files beside them, so that a
// file kept together with its WAL counts once.
std::vector<fs::path> setAside(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("kestrove.db.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// A file that cannot be opened gives an empty string, the same as an empty file; where that
// matters the tests check the size or the number of files first.
std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Goes to SQLite directly, past SqliteStorage. sqlite3_open creates a missing file, which the
// inputs that first remove the save file rely on. Closing the last connection also checkpoints a
// WAL and removes it. A failed ASSERT here leaves only this helper: the test is marked failed but
// carries on.
void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_close(db);
}

TEST(SqliteStorage, EveryFieldTypeComesBackAsItWasStored) {
  TempDir dir;
  const StoredRecord fields{
      {"int", {int32_t{7}}},
      {"intMin", {std::numeric_limits<int32_t>::min()}},
      {"intMax", {std::numeric_limits<int32_t>::max()}},
      {"realWhole", {1.0}},  // stays a real, not the integer 1
      {"realZero", {0.0}},
      {"realNegZero", {-0.0}},
      {"realFraction", {0.1}},
      {"realHuge", {1e300}},
      {"realTiny", {5e-324}},
      {"realInf", {-std::numeric_limits<double>::infinity()}},
      {"yes", {true}},
      {"no", {false}},
      {"empty", {std::string()}},
      {"text", {std::string("caf\u00e9 \"quoted\" \\ \n tab\t")}},
      {"list", {StoredList{{std::string()}, {int32_t{1}}, {1.0}, {true}, {std::string("x")}}}},
      {"emptyList", {StoredList{}}},
      {"nested", {StoredList{{std::string()}, {StoredList{{std::string()}, {StoredList{}}}}}}},
  };
  {
    // The first read goes through the connection that wrote; the block then closes it, so the
    // second read can only come from the disk.
    SqliteStorage storage(dir.path(), "test");
    storage.write(kRecord, fields);
    EXPECT_EQ(storage.read(kRecord), fields);
  }
  SqliteStorage reopened(dir.path(), "test");
  const StoredRecord back = reopened.read(kRecord);
  EXPECT_EQ(back, fields);
  ASSERT_TRUE(std::holds_alternative<double>(back.at("realWhole").v));
  // -0.0 equals 0.0, so comparing the records cannot show a lost sign; the sign bit can.
  EXPECT_TRUE(std::signbit(std::get<double>(back.at("realNegZero").v)));

  // NaN is stored on its own because it never equals itself: within `fields` it would make the
  // comparisons above fail.
  reopened.write(kRecord, {{"nan", {std::numeric_limits<double>::quiet_NaN()}}});
  EXPECT_TRUE(std::isnan(std::get<double>(reopened.read(kRecord).at("nan").v)));
}

TEST(SqliteStorage, LevelRecordSurvivesClosingAndReopening) {
  TempDir dir;
  {
    // Two records are written in turn, and the first is overwritten after the second, so a write
    // that touched its neighbour would show in the reads below.
    SqliteStorage storage(dir.path(), "0.1.0");
    EXPECT_TRUE(storage.isEmpty(kRecord));
    storage.write(kRecord, levelRecord(3));
    storage.write("Kestrove_02", levelRecord(4));
    storage.write(kRecord, levelRecord(5));  // a write replaces the whole record
  }
  SqliteStorage storage(dir.path(), "0.1.0");
  EXPECT_EQ(storage.read(kRecord), levelRecord(5));
  EXPECT_EQ(storage.read(kRecord).size(), 17u);
  EXPECT_EQ(storage.read("Kestrove_02"), levelRecord(4));
  EXPECT_TRUE(storage.isEmpty("Kestrove_03"));

  storage.erase(kRecord);
  EXPECT_TRUE(storage.isEmpty(kRecord));
  storage.write("Kestrove_02", {});  // writing no fields leaves the record empty
  EXPECT_TRUE(storage.isEmpty("Kestrove_02"));
  storage.erase("Kestrove_03");  // erasing an empty record is harmless
  EXPECT_TRUE(storage.isEmpty("Kestrove_03"));
}

TEST(SqliteStorage, RowsCarryTheGameVersionAndTimeBesideTheFields) {
  // read() hands back only the fields, so the other columns are looked up with SQLite itself. The
  // temporary storage is gone at the end of its statement, which closes the file first.
  TempDir dir;
  { SqliteStorage(dir.path(), "1.2.3").write(kRecord, {{"Score", {int32_t{14}}}}); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "kestrove.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT fields, game_version, written_at FROM records", -1,
                               &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), R"({"Score":14})");
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "1.2.3");
  // Copied into a string, because SQLite's pointer is good only until the statement is stepped or
  // finalized.
  const std::string when = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
  // The time differs on every run, so only its shape is checked: 24 characters ending in Z.
  EXPECT_EQ(when.size(), std::string("2026-12-23T10:15:00.123Z").size()) << when;
  EXPECT_EQ(when.back(), 'Z');
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST(SqliteStorage, SaveDirectoryAndFileAreOwnerOnly) {
  TempDir dir;
  // Neither of these two folders exists yet, so the storage has to create the whole path before
  // its file.
  const fs::path saves = dir.path() / "share" / "kestrove";
  { SqliteStorage(saves, "test").write(kRecord, levelRecord(1)); }
  struct stat st {};
  ASSERT_EQ(::stat(saves.c_str(), &st), 0);
  // The mask drops the file type bits from st_mode and leaves the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((saves / "kestrove.db").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SqliteStorage, UnusableDirectoryIsReportedAndPlayGoesOn) {
  TempDir dir;
  // A plain file as the parent makes creating the folder fail for every user. Permission bits
  // would not do here, since root passes them.
  std::ofstream(dir.path() / "not-a-dir") << "x";
  testing::internal::CaptureStderr();
  SqliteStorage storage(dir.path() / "not-a-dir" / "kestrove", "test");
  const std::string opened = testing::internal::GetCapturedStderr();
  // One line for the failed opening, and below one more for the failed write; asking isEmpty adds
  // none.
  EXPECT_EQ(lineCount(opened), 1) << opened;
  EXPECT_FALSE(storage.isOpen());

  testing::internal::CaptureStderr();
  EXPECT_FALSE(storage.write(kRecord, levelRecord(1)));  // the caller is told, too
  EXPECT_TRUE(storage.isEmpty(kRecord));
  const std::string wrote = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(wrote), 1) << wrote;
  EXPECT_NE(wrote.find("was not written"), std::string::npos) << wrote;
}

// Each broken input ends in one log line, an empty record, the broken file kept aside,
// and storage that works again.
struct BrokenInput {
  // Also becomes the test's name, with other characters turned into '_', so two names must not
  // differ in punctuation alone.
  const char* name;
  // Runs after the storage that filled the file has closed, so it has the file to itself and may
  // even remove it and build another.
  std::function<void(const fs::path& file)> breakIt;
  bool renamed;  // the broken file itself is moved aside (else a copy is kept)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenInput. Without it a failing input is printed as raw bytes.
void PrintTo(const BrokenInput& input, std::ostream* os) { *os << input.name; }

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void truncateTo(const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); }

// The records index holds each record's name: one letter of one of them changed.
void changeIndexKey(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // Takes the first index in the schema; rootpage is the number of the page where its tree starts.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1,
                               &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  const int page = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  std::string bytes = fileBytes(file);
  // Pages count from 1 and are taken to be 4096 bytes, so page 3 would cover bytes 8192 to 12287.
  // The search starts at the index's root page so as not to hit the same name in a table row on an
  // earlier page.
  const size_t at = bytes.find("Other_12", static_cast<size_t>(page - 1) * 4096);
  // A hit past this page would no longer be known to lie in the index.
  ASSERT_LT(at, static_cast<size_t>(page) * 4096);
  // Offset 7 is the last character of "Other_12", which now reads "Other_13". The file stays well
  // formed, but the index holds that name twice and no longer has an entry for the row Other_12.
  bytes[at + 7] = '3';
  writeBytes(file, bytes);
}

// `fieldsSql` is an SQL expression, not bare text: the callers pass quoted strings, a number and a
// blob literal. OR REPLACE puts the row in place of the good one that was stored under the same
// name.
void insertRow(const fs::path& file, const std::string& fieldsSql) {
  runSql(file, "INSERT OR REPLACE INTO records VALUES ('Kestrove_01', " + fieldsSql +
                   ", 'test', '2026-01-01T00:00:00.000Z')");
}

const BrokenInput kBrokenInputs[] = {
    {"garbage file",
     [](const fs::path& f) {
       // The fixed seed gives the same garbage on every run, so a failure can be repeated.
       std::mt19937 random(7);
       std::string bytes(4096, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       writeBytes(f, bytes);
     },
     true},
    {"text file", [](const fs::path& f) { writeBytes(f, "Score=14\nTIMECNT=470\n"); }, true},
    {"truncated to part of the header", [](const fs::path& f) { truncateTo(f, 50); }, true},
    {"truncated to half", [](const fs::path& f) { truncateTo(f, fs::file_size(f) / 2); }, true},
    {"damaged page",
     [](const fs::path& f) {
       // Opening for both reading and writing overwrites in place; an output stream alone would
       // empty the file first.
       std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
       io.seekp(4096 + 8);  // into the b-tree header of page 2
       io << std::string(64, '\xff');
     },
     true},
    {"other program's table",
     [](const fs::path& f) {
       // With the old file gone, runSql creates a new database. Its table has the right name but
       // other columns.
       fs::remove(f);
       runSql(f, "CREATE TABLE records (id INTEGER, data BLOB)");
     },
     true},
    {"other program's file",
     [](const fs::path& f) {
       // Here the table has the expected column names, so the application id is what marks the
       // file as another program's.
       fs::remove(f);
       runSql(f,
              "PRAGMA application_id = 42; CREATE TABLE records (name TEXT PRIMARY KEY, "
              "fields TEXT, game_version TEXT, written_at TEXT)");
     },
     true},
    {"row with bad JSON", [](const fs::path& f) { insertRow(f, R"('{"Score": 14,')"); }, false},
    {"row that is a list", [](const fs::path& f) { insertRow(f, "'[1, 2]'"); }, false},
    {"row with a null field", [](const fs::path& f) { insertRow(f, R"('{"Score": null}')"); },
     false},
    {"row with a 64-bit integer",
     [](const fs::path& f) { insertRow(f, R"('{"Score": 4294967296}')"); }, false},
    {"row with an object field",
     [](const fs::path& f) { insertRow(f, R"('{"GME_ARRAY": {"real": "many"}}')"); }, false},
    {"row whose fields are a number", [](const fs::path& f) { insertRow(f, "42"); }, false},
    {"row whose fields are a blob", [](const fs::path& f) { insertRow(f, "x'7b7d'"); }, false},
    {"row with no fields", [](const fs::path& f) { insertRow(f, "'{}'"); }, false},
    {"one byte changed in the records index", [](const fs::path& f) { changeIndexKey(f); }, true},
    {"the last byte of a one-record file cut off",
     [](const fs::path& f) {
       // Starts over with a single record, so the cut falls in a small file instead of the one
       // with 41 records.
       fs::remove(f);
       { SqliteStorage(f.parent_path(), "test").write(kRecord, levelRecord(9)); }
       // One byte less leaves the last page incomplete, though nearly all of the content is still
       // there.
       truncateTo(f, fs::file_size(f) - 1);
     },
     true},
    {"our file without its records table",
     [](const fs::path& f) { runSql(f, "DROP TABLE records"); }, true},
    {"empty file", [](const fs::path& f) { truncateTo(f, 0); }, true},
    {"cut to one byte", [](const fs::path& f) { truncateTo(f, 1); }, true},
    {"row with one very long list",
     [](const fs::path& f) {
       // The list is valid JSON of 100001 integers, so it is turned down for its length and not
       // for its syntax or types.
       std::string numbers = "0";
       for (int i = 0; i < 100000; ++i) numbers += ",0";
       insertRow(f, "'{\"GME_ARRAY\": [" + numbers + "]}'");
     },
     false},
    {"a schema format SQLite does not know",
     [](const fs::path& f) {
       std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
       // Byte 47 is the low byte of the schema format number in the SQLite header, which is stored
       // big-endian in bytes 44 to 47. SQLite knows formats 1 to 4, so 9 is refused.
       io.seekp(47);
       io.put(9);
     },
     true},
};

// Adds nothing to its base; TEST_P needs a class of its own to tie the inputs to.
class BrokenSaveFile : public testing::TestWithParam<BrokenInput> {};

TEST_P(BrokenSaveFile, OneLogLineEmptyRecordFileKeptAside) {
  const BrokenInput& input = GetParam();
  TempDir dir;
  const fs::path file = dir.path() / "kestrove.db";
  {
    SqliteStorage storage(dir.path(), "test");
    // The extra records spread the file over several pages, so that cutting it in half or damaging
    // page 2 hits real content. changeIndexKey needs Other_12 to be among them.
    for (int i = 0; i < 40; ++i) storage.write("Other_" + std::to_string(i), levelRecord(i));
    storage.write(kRecord, levelRecord(9));
  }
  input.breakIt(file);
  // Taken after the damage and before the storage opens the file, because opening is what moves it
  // aside.
  const std::string broken = fileBytes(file);

  // The capture covers the opening and both reads, so the one line allowed below is for all three
  // together.
  testing::internal::CaptureStderr();
  SqliteStorage storage(dir.path(), "test");
  EXPECT_TRUE(storage.read(kRecord).empty());
  EXPECT_TRUE(storage.isEmpty(kRecord));  // reported once, not at every read
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(log), 1) << log;

  const auto aside = setAside(dir.path());
  ASSERT_EQ(aside.size(), 1u) << log;
  // The line has to tell the player where the old file went.
  EXPECT_NE(log.find(aside[0].filename().string()), std::string::npos) << log;
  // When only a row is bad the file stays in use and a copy is kept, so its bytes are not
  // compared; RowKeptAsideKeepsTheOtherRecords looks into such a copy.
  if (input.renamed) {
    EXPECT_TRUE(fileBytes(aside[0]) == broken) << "the file set aside was changed";
  }

  // The same storage object must work again, without being reopened.
  storage.write(kRecord, levelRecord(10));
  EXPECT_EQ(storage.read(kRecord), levelRecord(10));
}

INSTANTIATE_TEST_SUITE_P(Inputs, BrokenSaveFile, testing::ValuesIn(kBrokenInputs),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in a
                           // parameterised name: "row with bad JSON" becomes "row_with_bad_JSON".
                           std::string name = info.param.name;
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                               '_');
                           return name;
                         });

// A writer that died before its checkpoint leaves its commits in the WAL.
void leaveACommitInTheWal(const fs::path& file) {
  // The journal mode is kept in the file, so this connection also writes to a WAL without asking
  // for one.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Closing the last connection would normally copy the WAL into the file and delete it. This
  // switch leaves it in place, as a killed process would.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // With automatic checkpoints off as well, the update stays in the WAL alone. It has no WHERE, so
  // every row's fields change.
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA wal_autocheckpoint = 0; UPDATE records SET fields = "
                         "'{\"Score\": 14}'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

// Returns -1 when the table cannot be read: stepping a statement that was never prepared gives an
// error code, not a row.
int rowCount(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM records", -1, &stmt, nullptr);
  const int rows = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

// A row under a name that none of the game's records has is set aside once, by itself: the
// record whose name it begins with keeps its fields, and the next start is quiet.
TEST(SqliteStorage, ARowUnderAForeignNameIsSetAsideOnceAndTouchesNoOther) {
  // nameSql and fieldsSql are SQL expressions pasted into the INSERT, which lets a name be a blob
  // or hold bytes that a quoted literal could not carry.
  struct Case {
    const char* what;
    const char* nameSql;
    const char* fieldsSql;
  };
  // x'4b657374726f76655f3031' is "Kestrove_01".
  const Case cases[] = {
      {"a NUL and more after the name, unreadable fields",
       "CAST(x'4b657374726f76655f30310078797a' AS TEXT)", "'not json'"},
      {"a NUL and more after the name, good fields",
       "CAST(x'4b657374726f76655f30310078797a' AS TEXT)", R"('{"Score": 14}')"},
      {"the name as a blob", "x'4b657374726f76655f3031'", R"('{"Score": 14}')"},
      {"a control byte in the name", "'Kestrove_01' || char(27)", R"('{"Score": 14}')"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path file = dir.path() / "kestrove.db";
    { SqliteStorage(dir.path(), "test").write(kRecord, levelRecord(9)); }
    runSql(file, std::string("INSERT INTO records VALUES (") + c.nameSql + ", " + c.fieldsSql +
                     ", 'test', '2026-01-01T00:00:00.000Z')");
    // Two rows prove that SQLite took the name as a key different from "Kestrove_01"; had it been
    // the same, the INSERT would have failed.
    ASSERT_EQ(rowCount(file), 2) << c.what;
    // The first start sets the row aside; the second shows that this lasted, with no new line and
    // no second copy.
    for (int start = 1; start <= 2; ++start) {
      testing::internal::CaptureStderr();
      {
        // The inner block closes the storage, so its closing is inside the capture too and the
        // rows are counted from a file nobody holds open.
        SqliteStorage storage(dir.path(), "test");
        EXPECT_EQ(storage.read(kRecord), levelRecord(9)) << c.what << ", start " << start;
      }
      const std::string log = testing::internal::GetCapturedStderr();
      EXPECT_EQ(lineCount(log), start == 1 ? 1 : 0) << c.what << ", start " << start << ": " << log;
      // One copy after either start: the second must not add another.
      EXPECT_EQ(setAside(dir.path()).size(), 1u) << c.what << ", start " << start;
      EXPECT_EQ(rowCount(file), 1) << c.what << ", start " << start;
    }
  }
}

// A WAL left without its file (the file deleted, or set aside when its WAL could not be) is
// never applied to the new file: it is kept aside as it was, and the records start empty.
TEST(SqliteStorage, AWalWithoutItsFileIsSetAsideNeverApplied) {
  TempDir dir;
  const fs::path file = dir.path() / "kestrove.db";
  const fs::path wal = file.string() + "-wal";
  { SqliteStorage(dir.path(), "test").write(kRecord, levelRecord(1)); }
  // A plain call would let the test go on after a failed ASSERT inside the helper; this wrapper
  // ends it.
  ASSERT_NO_FATAL_FAILURE(leaveACommitInTheWal(file));
  // An empty WAL would hold no commit, and the rest of the test would show nothing.
  ASSERT_GT(fs::file_size(wal), 0u);
  // Read before the storage starts, to compare with what is set aside later.
  const std::string walBytes = fileBytes(wal);
  fs::remove(file);

  testing::internal::CaptureStderr();
  SqliteStorage storage(dir.path(), "test");
  // The name must be unknown in the new file: neither the record first written nor the commit in
  // the WAL may turn up.
  EXPECT_TRUE(storage.isEmpty(kRecord));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(log), 1) << log;
  // setAside leaves out names ending in -wal, so an empty result says that no database file was
  // moved, only the WAL.
  EXPECT_TRUE(setAside(dir.path()).empty()) << "the new file was called damaged: " << log;
  std::vector<fs::path> wals;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("kestrove.db.damaged-") && name.ends_with("-wal")) {
      wals.push_back(entry.path());
    }
  }
  ASSERT_EQ(wals.size(), 1u) << log;
  EXPECT_TRUE(fileBytes(wals[0]) == walBytes) << "the WAL set aside was changed";
  EXPECT_NE(log.find(wals[0].filename().string()), std::string::npos) << log;

  storage.write(kRecord, levelRecord(2));
  // A second storage reads the record from the file, so the answer does not rest on anything the
  // first one holds in memory.
  EXPECT_EQ(SqliteStorage(dir.path(), "test").read(kRecord), levelRecord(2));
}

// Something that is not a file where the file belongs is named and left as it is; play goes
// on without saving, and every save looks again, so the save lands once it is gone.
TEST(SqliteStorage, WhatStandsInThePlaceOfTheFileIsNamedAndLeftAlone) {
  // `make` puts the obstacle at the save file's path, and `named` is how the messages must
  // describe it.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* named;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "a folder"},
      {"a named pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, "a named pipe (FIFO)"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path file = dir.path() / "kestrove.db";
    c.make(file);
    testing::internal::CaptureStderr();
    SqliteStorage storage(dir.path(), "test");
    EXPECT_TRUE(storage.isEmpty(kRecord)) << c.what;
    storage.write(kRecord, levelRecord(1));
    const std::string log = testing::internal::GetCapturedStderr();
    // One line comes from the opening and one from the write; isEmpty in between stays silent.
    EXPECT_EQ(lineCount(log), 2) << c.what << ": " << log;
    // SQLite's general error would hide the cause, so it must not appear in place of the
    // obstacle's name.
    EXPECT_EQ(log.find("disk I/O error"), std::string::npos) << c.what << ": " << log;
    const std::string named = std::string(c.named) + " is where the save file belongs";
    EXPECT_NE(log.find(file.string() + ": " + named + "; playing on without saving"),
              std::string::npos)
        << c.what << ": " << log;
    EXPECT_NE(log.find("was not written: " + file.string() + ": " + named), std::string::npos)
        << c.what << ": " << log;
    EXPECT_TRUE(setAside(dir.path()).empty()) << c.what;
    // Still there and still not a regular file: it was neither moved nor replaced.
    EXPECT_TRUE(fs::exists(file) && !fs::is_regular_file(file)) << c.what << " was moved";

    // The storage object is the one that failed above, so this write succeeds only if it looks for
    // the file again by itself.
    fs::remove(file);
    storage.write(kRecord, levelRecord(2));
    EXPECT_EQ(storage.read(kRecord), levelRecord(2)) << c.what;
  }
}

TEST(SqliteStorage, TablesALaterVersionAddsAreLeftAlone) {
  TempDir dir;
  { SqliteStorage(dir.path(), "0.1.0").write(kRecord, levelRecord(4)); }
  // An unknown table beside `records` is accepted, whereas a missing or different `records` table
  // gets the file set aside.
  runSql(dir.path() / "kestrove.db", "CREATE TABLE unlocks (level INTEGER)");
  testing::internal::CaptureStderr();
  SqliteStorage storage(dir.path(), "0.1.0");
  EXPECT_EQ(storage.read(kRecord), levelRecord(4));
  // Any line here would mean that the extra table was taken for damage.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(setAside(dir.path()).empty());
}

TEST(SqliteStorage, RowKeptAsideKeepsTheOtherRecords) {
  TempDir dir;
  {
    SqliteStorage storage(dir.path(), "test");
    // Only this record is written through the storage; the bad row for the other name is put in
    // with SQL afterwards.
    storage.write("Kestrove_02", levelRecord(2));
  }
  insertRow(dir.path() / "kestrove.db", "'not json'");
  testing::internal::CaptureStderr();
  SqliteStorage storage(dir.path(), "test");
  EXPECT_TRUE(storage.isEmpty(kRecord));
  // The text is dropped, as BrokenSaveFile already checks the line; the capture keeps it out of
  // the test's output.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(storage.read("Kestrove_02"), levelRecord(2));
  // The copy set aside still holds the row as it was.
  const auto aside = setAside(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  // Opening the copy with SQLite also shows that it is a whole database and not just the row.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(aside[0].c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT fields FROM records WHERE name = 'Kestrove_01'", -1,
                               &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // The copy has to be made before the row is cleared from the file in use, or the old text would
  // be gone.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "not json");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

// A damaged file whose last commits are still in its WAL: both are kept exactly as found,
// not the WAL checkpointed into the file first.
TEST(SqliteStorage, AFileSetAsideKeepsItsWalAsFound) {
  TempDir dir;
  const fs::path file = dir.path() / "kestrove.db";
  { SqliteStorage(dir.path(), "test").write(kRecord, levelRecord(1)); }
  // This has to come before the commit is left in the WAL: runSql closes normally, and that would
  // checkpoint the WAL and delete it.
  runSql(file, "PRAGMA application_id = 42");  // another program's file now
  ASSERT_NO_FATAL_FAILURE(leaveACommitInTheWal(file));
  const fs::path wal = file.string() + "-wal";
  ASSERT_GT(fs::file_size(wal), 0u);
  // Both are read before the storage opens the file, because opening it with SQLite could already
  // move the commit from one to the other.
  const std::string mainBytes = fileBytes(file), walBytes = fileBytes(wal);

  testing::internal::CaptureStderr();
  SqliteStorage storage(dir.path(), "test");
  const std::string log = testing::internal::GetCapturedStderr();
  const auto aside = setAside(dir.path());
  ASSERT_EQ(aside.size(), 1u) << log;
  EXPECT_TRUE(fileBytes(aside[0]) == mainBytes) << "the file set aside was written on";
  // The WAL takes the new name of its file plus "-wal", which is where SQLite looks for it when
  // the file set aside is opened.
  EXPECT_TRUE(fileBytes(aside[0].string() + "-wal") == walBytes) << "its WAL was changed";
}

// A file that opens but cannot be written (here its header asks for a newer SQLite to write
// it) is read: Continue works from it. Each line names the real cause, and every save tries
// again, so that once the file can be written the save lands.
TEST(SqliteStorage, AFileThatCannotBeWrittenIsReadAndEverySaveTriesAgain) {
  TempDir dir;
  const fs::path file = dir.path() / "kestrove.db";
  { SqliteStorage(dir.path(), "test").write(kRecord, levelRecord(3)); }
  // Byte 18 of the SQLite header is the version needed to write the file: 2 stands for WAL, and
  // anything higher makes SQLite open the file for reading only. The read version next to it is
  // left alone.
  auto setWriteVersion = [&](char version) {
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(18);
    io.put(version);
  };
  setWriteVersion(3);

  testing::internal::CaptureStderr();
  SqliteStorage storage(dir.path(), "test");
  // The record is still read and nothing is set aside: a file that cannot be written is not
  // treated as a damaged one.
  EXPECT_EQ(storage.read(kRecord), levelRecord(3));
  EXPECT_FALSE(storage.isEmpty(kRecord));
  const std::string opened = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(opened), 1) << opened;
  EXPECT_NE(opened.find("cannot be written (its header asks for a newer SQLite to write it"),
            std::string::npos)
      << opened;
  EXPECT_TRUE(setAside(dir.path()).empty());

  testing::internal::CaptureStderr();
  EXPECT_FALSE(storage.write(kRecord, levelRecord(4)));
  const std::string wrote = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(wrote), 1) << wrote;
  EXPECT_NE(wrote.find("was not written"), std::string::npos) << wrote;
  // The cause is named again with the failed save, not only at the opening.
  EXPECT_NE(wrote.find("write version 3"), std::string::npos) << wrote;
  // The refused write has changed nothing, so the old record is still the one read.
  EXPECT_EQ(storage.read(kRecord), levelRecord(3));

  setWriteVersion(2);
  testing::internal::CaptureStderr();
  // No reopening in between: the write itself has to notice that the file can be written now.
  EXPECT_TRUE(storage.write(kRecord, levelRecord(5)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(storage.read(kRecord), levelRecord(5));
  EXPECT_EQ(SqliteStorage(dir.path(), "test").read(kRecord), levelRecord(5));
}

// Runs `check` (it says what went wrong, or "") as a user that file permissions bind: as
// root, in a child process dropped to `nobody`, whose temporary folders go in /tmp.
std::string asUnprivilegedUser(const std::function<std::string()>& check) {
  // Only root passes over permission bits, so any other user can run the check right here.
  if (::geteuid() != 0) return check();
  int out[2];
  if (::pipe(out) != 0) return "no pipe to the unprivileged child";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    const struct passwd* nobody = ::getpwnam("nobody");
    std::string said = "cannot become nobody";
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups. If a step fails, the rest is skipped and `said` keeps its first text, which the
    // caller sees as the failure.
    if (nobody && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
        ::setuid(nobody->pw_uid) == 0 && ::setenv("TMPDIR", "/tmp", 1) == 0) {
      // A GoogleTest failure in the child would not reach the parent's results, which is why the
      // check returns text to be sent through the pipe.
      said = check();
    }
    const bool sent = ::write(out[1], said.data(), said.size()) == ssize_t(said.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(out[1]);
  std::string said;
  char buffer[512];
  // Reads until the end of the pipe, which comes only because the parent has closed its own
  // writing end. Reading goes before waitpid: a child with more to say than the pipe holds would
  // block, and both would wait for each other.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
  ::close(out[0]);
  int status = 0;
  // A child that crashed or could not send its text must not pass for one that found nothing
  // wrong, so its exit is checked besides what it said.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return "the unprivileged child did not finish: " + said;
  }
  return said;
}

// The same for a read-only file and a read-only folder.
TEST(SqliteStorage, AReadOnlyFileOrFolderIsReadAndNamed) {
  for (const bool folder : {false, true}) {
    const std::string failure = asUnprivilegedUser([folder]() -> std::string {
      TempDir dir;
      const fs::path file = dir.path() / "kestrove.db";
      { SqliteStorage(dir.path(), "test").write(kRecord, levelRecord(3)); }
      // In the folder case the file itself stays writable, but SQLite cannot create its WAL or
      // journal beside it.
      const fs::path locked = folder ? dir.path() : file;
      ::chmod(locked.c_str(), folder ? 0500 : 0400);
      testing::internal::CaptureStderr();
      bool readBack = false;
      {
        SqliteStorage storage(dir.path(), "test");
        // Only noted here and judged later, so that the permissions are put back whatever the
        // outcome; a folder at 0500 would not let its contents be deleted.
        readBack = storage.read(kRecord) == levelRecord(3);
      }
      const std::string log = testing::internal::GetCapturedStderr();
      ::chmod(locked.c_str(), folder ? 0700 : 0600);
      if (!readBack) return "the record was not read back; " + log;
      // The storage was closed inside the capture, so this one line covers opening, reading and
      // closing.
      if (lineCount(log) != 1) return "not one line: " + log;
      if (log.find(folder ? "the folder" : "the file is read-only") == std::string::npos) {
        return "the cause is not named: " + log;
      }
      return "";
    });
    // The empty string means success, so on a failure the comparison prints the reason that the
    // child gave.
    EXPECT_EQ(failure, "") << (folder ? "read-only folder" : "read-only file");
  }
}

// Reading is a plain query: a row that goes bad while the game runs is reported, and
// nothing is copied, cleared or moved by looking at it.
TEST(SqliteStorage, LookingAtARecordChangesNothing) {
  TempDir dir;
  SqliteStorage storage(dir.path(), "test");
  storage.write("Kestrove_02", levelRecord(2));
  // Put in by a second connection while the storage is open, so the check made at opening has not
  // seen this row.
  insertRow(dir.path() / "kestrove.db", "'not json'");
  testing::internal::CaptureStderr();
  // Asked twice: the row counts as empty both times, but the log gets a single line.
  EXPECT_TRUE(storage.isEmpty(kRecord));
  EXPECT_TRUE(storage.isEmpty(kRecord));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(log), 1) << log;
  EXPECT_TRUE(setAside(dir.path()).empty());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "kestrove.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM records", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // The good record and the bad row are both still there. Clearing a bad row belongs to the
  // opening, not to a read.
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 2) << "the row was cleared";
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST(SaveLocation, FollowsXdgDataHomeElseTheHomeDirectory) {
  struct Case {
    const char* xdg;  // null: unset
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME is treated as if it were unset, so three of the four cases
  // end under HOME.
  const Case cases[] = {
      {"/data/me", "/data/me/kestrove"},
      {nullptr, "/home/player/.local/share/kestrove"},
      {"", "/home/player/.local/share/kestrove"},
      {"relative/dir", "/home/player/.local/share/kestrove"},
  };
  // Copied, because the pointer from getenv may no longer hold once setenv has changed the
  // variable.
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* oldXdgValue = std::getenv("XDG_DATA_HOME");
  // The optional keeps "unset" apart from "set but empty", so that the variable can be put back as
  // it was for the tests that follow.
  const std::optional<std::string> oldXdg =
      oldXdgValue ? std::optional<std::string>(oldXdgValue) : std::nullopt;
  ::setenv("HOME", "/home/player", 1);
  for (const Case& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(defaultSaveDirectory(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
  ::setenv("HOME", oldHome.c_str(), 1);
  if (oldXdg) {
    ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

TEST(MemoryStorage, BehavesLikeTheSaveFile) {
  MemoryStorage storage;
  EXPECT_TRUE(storage.isEmpty(kRecord));
  storage.write(kRecord, levelRecord(1));
  EXPECT_EQ(storage.read(kRecord), levelRecord(1));
  // As in the save file, a write without fields leaves an empty record, yet it still counts as a
  // write below.
  storage.write(kRecord, {});
  EXPECT_TRUE(storage.isEmpty(kRecord));
  storage.write(kRecord, levelRecord(2));
  storage.erase(kRecord);
  EXPECT_TRUE(storage.isEmpty(kRecord));
  // Two full records and one without fields make three writes; the erase is counted separately.
  EXPECT_EQ(storage.writes(), 3);
  EXPECT_EQ(storage.erases(), 1);
}

}  // namespace
}  // namespace kestrove
