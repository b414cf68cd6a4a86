// A game killed in the middle of saving: a child process writes a level's record over and
// over and reports each write that returned; the parent kills it with SIGKILL at a random
// moment, opens the file and checks that it holds one complete record, the last one
// reported or the one after it (committed, not yet reported). The next child carries on
// from what it finds, so every round also reopens a file left by a killed writer.
//
// CI runs kDefaultKills rounds; as a benchmark-style run, KESTROVE_KILLS=1000 sets more and
// the last line gives the figures.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "platform/services/sqlite_storage.h"
#include "tests/services/level_record.h"
#include "tests/services/temp_dir.h"

namespace kestrove {
namespace {

constexpr int kDefaultKills = 300;
constexpr int kMaxRunMicros = 20000;
const char* kRecord = "Kestrove_01";

int32_t sequenceOf(const StoredRecord& record) {
  return std::get<int32_t>(record.at("Score").v) / 7;
}

[[noreturn]] void writeUntilKilled(const std::filesystem::path& dir, int reportFd) {
  SqliteStorage storage(dir, "crash-test");
  const StoredRecord found = storage.read(kRecord);
  int32_t n = found.empty() ? 0 : sequenceOf(found);
  for (;;) {
    storage.write(kRecord, test::levelRecord(++n));
    if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(3);
  }
}

int killsToRun() {
  const char* asked = std::getenv("KESTROVE_KILLS");
  const int kills = asked ? std::atoi(asked) : 0;
  return kills > 0 ? kills : kDefaultKills;
}

TEST(SqliteStorageCrash, KilledWriterLeavesTheLastCommittedRecord) {
  const int kKills = killsToRun();
  const auto started = std::chrono::steady_clock::now();
  test::TempDir dir;
  std::mt19937 random(20261223);
  int32_t last = 0;  // the record found after the previous kill
  int killedBeforeAnyWrite = 0, foundLastReported = 0, foundOneAfter = 0, writes = 0;

  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      writeUntilKilled(dir.path(), fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % kMaxRunMicros));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    int32_t reported = last, value = 0;
    while (::read(fds[0], &value, sizeof value) == sizeof value) {
      reported = value;
      ++writes;
    }
    ::close(fds[0]);

    testing::internal::CaptureStderr();
    SqliteStorage storage(dir.path(), "crash-test");
    const StoredRecord record = storage.read(kRecord);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(log, "") << "round " << round;
    if (record.empty()) {
      ASSERT_EQ(reported, 0) << "round " << round << ": a reported write was lost";
      ++killedBeforeAnyWrite;
      continue;
    }
    const int32_t n = sequenceOf(record);
    ASSERT_EQ(record, test::levelRecord(n)) << "round " << round << ": a torn record";
    ASSERT_TRUE(n == reported || n == reported + 1)
        << "round " << round << ": found " << n << " after " << reported << " was reported";
    (n == reported ? foundLastReported : foundOneAfter)++;
    last = n;
  }
  std::cout << kKills << " kills over " << writes << " reported writes: " << foundLastReported
            << " found the last reported record, " << foundOneAfter
            << " the one committed just before the kill, " << killedBeforeAnyWrite
            << " were killed before the first write; no torn or lost record; "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
            << " s\n";
  RecordProperty("kills", kKills);
  RecordProperty("writes", writes);
}

}  // namespace
}  // namespace kestrove
