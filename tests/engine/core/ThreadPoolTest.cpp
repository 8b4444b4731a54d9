/*
 * Checks that ThreadPool::Run calls the job once for each index and returns only after the last
 * call has ended. Pools and jobs of several sizes are tried, since a job may have fewer pieces
 * than threads, or none at all.
 */
#include "engine/core/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(ThreadPoolTest, EveryPieceRunsExactlyOnceWhateverThePoolAndJobSizes) {
  for (int threads : {1, 2, 5}) {
    ThreadPool pool(threads);
    EXPECT_EQ(pool.size(), threads);
    // The same pool takes job after job, of sizes below, at and past its thread count.
    for (int count : {0, 1, 3, 64, 1000}) {
      // Atomic because pieces may run on different threads; one counter per index shows a skipped
      // piece as 0 and a doubled one as 2.
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
      pool.Run(count, [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
      for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << threads << " " << count << " " << i;
    }
  }
}

TEST(ThreadPoolTest, RunReturnsOnlyOnceTheSlowestPieceIsDone) {
  ThreadPool pool(4);
  std::atomic<int> finished{0};
  pool.Run(8, [&](int i) {
    // Holds one piece back for 30 ms, so a Run that returned early would be seen with fewer than 8
    // finished.
    if (i == 5) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    finished.fetch_add(1);
  });
  EXPECT_EQ(finished.load(), 8);
}

TEST(ThreadPoolTest, APoolOfOneRunsOnTheCallerInOrder) {
  ThreadPool pool(1);
  std::vector<int> order;
  const std::thread::id caller = std::this_thread::get_id();
  bool allOnCaller = true;
  pool.Run(4, [&](int i) {
    // A plain push_back without a lock holds only because a pool of one stays on one thread; with
    // more threads it would be a data race.
    order.push_back(i);
    allOnCaller = allOnCaller && std::this_thread::get_id() == caller;
  });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(allOnCaller);
  EXPECT_GE(ThreadPool::DefaultThreadCount(), 1);
  EXPECT_LE(ThreadPool::DefaultThreadCount(), 8);
}

}  // namespace
}  // namespace engine
