/*
 * Shares out the numbered pieces of one job. Run publishes the job under the mutex and raises the
 * generation to tell workers it is new; workers and caller then draw indexes from one counter, and
 * Run waits for the last piece to end.
 */
#include "engine/core/ThreadPool.h"

#include <algorithm>

namespace engine {

ThreadPool::ThreadPool(int threads) {
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int ThreadPool::DefaultThreadCount() {
  // hardware_concurrency may return 0 when unknown, which becomes 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

void ThreadPool::Run(int count, const std::function<void(int)>& piece) {
  if (count <= 0) return;
  if (workers_.empty() || count == 1) {
    for (int i = 0; i < count; ++i) piece(i);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    piece_ = &piece;
    count_ = count;
    next_ = 0;
    done_ = 0;
    ++generation_;
  }
  wake_.notify_all();
  TakePieces();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return done_ == count_; });
  // A worker waking late must find no job, as the function belongs to the caller.
  piece_ = nullptr;
}

void ThreadPool::WorkerLoop() {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    TakePieces();
  }
}

void ThreadPool::TakePieces() {
  std::unique_lock lock(mutex_);
  while (piece_ && next_ < count_) {
    int i = next_++;
    const std::function<void(int)>& piece = *piece_;
    // Unlocked while the piece runs, or the pieces would run one at a time.
    lock.unlock();
    piece(i);
    lock.lock();
    if (++done_ == count_) finished_.notify_all();
  }
}

}  // namespace engine
