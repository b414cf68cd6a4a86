/*
 * Shares numbered tasks between the caller and waiting threads. A run posts its job under the
 * mutex and raises the round number, which wakes the workers; caller and workers then take the
 * next number until none is left. There is room for one job at a time, so runs must not overlap.
 */
#include "platform/render/tile_pool.h"

#include <algorithm>

namespace kestrove {

TilePool::TilePool(int workers) {
  for (int i = 1; i <= workers; ++i) threads_.emplace_back([this, i] { work(i); });
}

TilePool::~TilePool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int TilePool::workersForMachine() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may report 0 when the count is unknown; the clamp turns the resulting -1
  // into no workers.
  return std::clamp(cores - 1, 0, kMaxWorkers);
}

void TilePool::run(int tasks, const std::function<void(int, int)>& job) {
  if (tasks <= 0) return;
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    tasks_ = tasks;
    next_ = 0;
    running_ = 0;
    ++round_;
  }
  wake_.notify_all();
  drain(0);
  std::unique_lock lock(mutex_);
  // Every task taken and every thread that took one finished with it.
  done_.wait(lock, [&] { return next_ >= tasks_ && running_ == 0; });
  job_ = nullptr;
}

void TilePool::drain(int thread) {
  std::unique_lock lock(mutex_);
  // A worker that wakes after the run has ended finds no job and takes nothing.
  while (job_ && next_ < tasks_) {
    const int task = next_++;
    // Counted before the mutex is released, or the caller could see every task taken and none
    // running while this one is starting.
    ++running_;
    const auto* job = job_;
    lock.unlock();
    (*job)(task, thread);
    lock.lock();
    --running_;
  }
  if (running_ == 0) done_.notify_all();
}

void TilePool::work(int thread) {
  unsigned long seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
    }
    drain(thread);
  }
}

}  // namespace kestrove
