/*
 * Checks the order in which delayed calls run as a queue's own clock advances, and how a listener
 * list copes with changes while it delivers an event. Both allow callbacks to call back into the
 * object that is running them.
 */
#include "engine/device/DelayQueue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/Listeners.h"

namespace engine {
namespace {

TEST(DelayQueueTest, RunsCallsByDueTimeThenByScheduleOrder) {
  DelayQueue queue;
  std::string order;
  queue.Schedule(0.5, [&] { order += "b"; });
  queue.Schedule(0.2, [&] { order += "a"; });
  queue.Schedule(0.5, [&] { order += "c"; });
  // At 0.49 only the call due at 0.2 has run; the two due at 0.5 then run in the order they were
  // scheduled.
  queue.Advance(0.49);
  EXPECT_EQ(order, "a");
  queue.Advance(0.01);
  EXPECT_EQ(order, "abc");
  EXPECT_TRUE(queue.empty());
}

TEST(DelayQueueTest, ACallDueNowScheduledWhileRunningRunsInTheSameAdvance) {
  DelayQueue queue;
  std::string order;
  queue.Schedule(0.25, [&] {
    order += "a";
    queue.Schedule(0.0, [&] { order += "b"; });
    queue.Schedule(1.0, [&] { order += "c"; });
  });
  queue.Advance(0.25);
  EXPECT_EQ(order, "ab");
  // "c" was scheduled at 0.25 and is due at 1.25, so it still waits at 1.0.
  queue.Advance(0.75);
  EXPECT_EQ(order, "ab");
  queue.Advance(0.25);
  EXPECT_EQ(order, "abc");
}

TEST(DelayQueueTest, ACallScheduledWhileRunningCountsFromItsCallersMoment) {
  DelayQueue queue;
  double ranAt = -1.0;
  queue.Schedule(0.2, [&] { queue.Schedule(0.3, [&] { ranAt = queue.now(); }); });
  queue.Advance(1.0);
  // During a call, now() is that call's due time, so the inner call is due at 0.2 + 0.3, not at
  // 1.3.
  EXPECT_DOUBLE_EQ(ranAt, 0.5);
  EXPECT_DOUBLE_EQ(queue.now(), 1.0);
}

TEST(ListenersTest, AListenerRemovedDuringDeliveryIsNotCalledAndOneAddedHearsTheNextEvent) {
  Listeners<int> listeners;
  std::string heard;
  int second = 0;
  listeners.Add([&](int v) {
    heard += "first" + std::to_string(v) + " ";
    listeners.Remove(second);
    listeners.Add([&](int w) { heard += "added" + std::to_string(w) + " "; });
  });
  second = listeners.Add([&](int v) { heard += "second" + std::to_string(v) + " "; });
  listeners.Emit(1);
  EXPECT_EQ(heard, "first1 ");
  heard.clear();
  // Removing the id that is already gone does nothing, and the listener added during this event
  // stays silent.
  listeners.Emit(2);
  EXPECT_EQ(heard, "first2 added2 ");
}

TEST(ListenersTest, AListenerMayRemoveItselfWhileRunning) {
  Listeners<int> listeners;
  int calls = 0;
  int id = 0;
  id = listeners.Add([&](int) {
    ++calls;
    listeners.Remove(id);
  });
  listeners.Emit(1);
  listeners.Emit(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(listeners.size(), 0u);
}

}  // namespace
}  // namespace engine
