#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A small fixed set of worker threads for splitting one job into independent pieces (the
// renderer's bands of rows). The calling thread works too, so a pool of one runs everything on
// the caller. Pieces must not throw and must not start another job on the same pool.
class ThreadPool {
 public:
  // `threads` counts the caller: a pool of n starts n - 1 workers (at least none).
  explicit ThreadPool(int threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // One per hardware thread, at most eight: past that the rows a frame has to share run out.
  static int DefaultThreadCount();

  int size() const { return static_cast<int>(workers_.size()) + 1; }
  // Runs piece(i) for every i in [0, count), each once, and returns when all are done.
  void Run(int count, const std::function<void(int)>& piece);

 private:
  void WorkerLoop();
  // Takes pieces of the current job until none are left.
  void TakePieces();

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(int)>* piece_ = nullptr;
  int count_ = 0;
  int next_ = 0;
  int done_ = 0;
  unsigned generation_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
