#pragma once
// A few worker threads that draw the tiles of a large repaint together with the calling
// thread. Sized to the machine and capped: a repaint gains little past a handful of tiles
// at once, and the machine has other work. A one-core machine gets no workers and draws
// everything on the calling thread.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrove {

class TilePool {
 public:
  // `workers` threads besides the caller's.
  explicit TilePool(int workers);
  ~TilePool();
  TilePool(const TilePool&) = delete;
  TilePool& operator=(const TilePool&) = delete;

  // Workers for this machine: one fewer than its cores, at most kMaxWorkers.
  static int workersForMachine();
  static constexpr int kMaxWorkers = 7;

  int workers() const { return static_cast<int>(threads_.size()); }
  // Runs job(task, thread) for every task in [0, tasks) on the workers and the calling
  // thread and returns when all are done. `thread` is 0 for the caller, 1..workers() for the
  // workers: each thread has its own drawing state.
  void run(int tasks, const std::function<void(int task, int thread)>& job);

 private:
  void work(int thread);
  void drain(int thread);  // takes tasks until none are left

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int, int)>* job_ = nullptr;
  int tasks_ = 0, next_ = 0, running_ = 0;
  unsigned long round_ = 0;  // a new run for the workers to join
  bool stopping_ = false;
};

}  // namespace kestrove
