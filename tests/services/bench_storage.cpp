// What a save costs: writing and reading back a level's record (each write one durable
// commit), and the record's encoding alone.
#include <benchmark/benchmark.h>

#include "platform/services/sqlite_storage.h"
#include "platform/services/stored_json.h"
#include "tests/services/level_record.h"
#include "tests/services/temp_dir.h"

namespace kestrove {
namespace {

// Building the record is timed together with the write, since both sit in the loop body. The
// counter rises before each call, so the first round saves levelRecord(1) and later rounds
// overwrite the same key with a new number.
void BM_WriteLevelRecord(benchmark::State& state) {
  test::TempDir dir;
  SqliteStorage storage(dir.path(), "bench");
  int32_t n = 0;
  for (auto _ : state) storage.write("Kestrove_01", test::levelRecord(++n));
}
BENCHMARK(BM_WriteLevelRecord)->Unit(benchmark::kMillisecond);

// The single write comes before the loop and is not timed. DoNotOptimize keeps the compiler from
// dropping a read whose result nobody uses.
void BM_ReadLevelRecord(benchmark::State& state) {
  test::TempDir dir;
  SqliteStorage storage(dir.path(), "bench");
  storage.write("Kestrove_01", test::levelRecord(7));
  for (auto _ : state) benchmark::DoNotOptimize(storage.read("Kestrove_01"));
}
BENCHMARK(BM_ReadLevelRecord)->Unit(benchmark::kMicrosecond);

// The writing store is a temporary in its own block, so it is destroyed before timing starts; each
// round then times one construction and one destruction.
void BM_OpenSaveFile(benchmark::State& state) {
  test::TempDir dir;
  { SqliteStorage(dir.path(), "bench").write("Kestrove_01", test::levelRecord(7)); }
  for (auto _ : state) SqliteStorage storage(dir.path(), "bench");
}
BENCHMARK(BM_OpenSaveFile)->Unit(benchmark::kMillisecond);

// The record is built once outside the loop, which leaves only the encoding in the measurement.
void BM_EncodeLevelRecord(benchmark::State& state) {
  const StoredRecord record = test::levelRecord(7);
  for (auto _ : state) benchmark::DoNotOptimize(encodeStoredFields(record));
}
BENCHMARK(BM_EncodeLevelRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrove

BENCHMARK_MAIN();
