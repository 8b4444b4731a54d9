/*
 * Checks that a late answer has no effect once the step that asked for it is over. The first test
 * calls a guarded callback directly with the hub in different states. The second sends a real
 * ranking request and may stop the hub before the answer is delivered. An answer counts if the hub
 * is running and its generation equals the one the callback was made with.
 */
#include "backend/steps/StepGuard.h"

#include <gtest/gtest.h>

#include "backend/cloud/CloudDataStore.h"
#include "backend/steps/ranking/WeeklyRankingStep.h"
#include "engine/datastore/MemoryDataStore.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "tests/backend/steps/StepHubDouble.h"

namespace backend_testing {
namespace {

TEST(StepGuardTest, AnAnswerReachesTheHubOnlyWhileTheStepThatAskedRuns) {
  struct Case {
    bool running;
    uint64_t runningGeneration;
    bool reached;
  };
  // The callback is made for generation 1, so the last case is a hub already busy with a later
  // step: running alone is not enough.
  const Case cases[] = {{true, 1, true}, {false, 1, false}, {true, 2, false}};
  for (const Case& c : cases) {
    StepHubDouble hub;
    hub.running = c.running;
    hub.generation = c.runningGeneration;
    int answers = 0;
    auto answer = StepGuard::For(hub, 1, [&](StepHub& reached, int value) {
      EXPECT_EQ(&reached, &hub);
      // Adding the value shows in one number that the callback ran once and was given its
      // argument.
      answers += value;
    });
    answer(1);
    EXPECT_EQ(answers, c.reached ? 1 : 0) << c.running << "/" << c.runningGeneration;
  }
}

// A real step on the in-memory store, driven through the hub alone: a ranking that comes
// after its step stopped running fills no cache and ends nothing.
TEST(StepGuardTest, ARankingThatComesAfterItsStepStoppedChangesNothing) {
  for (bool stopped : {false, true}) {
    engine::MemoryPreferenceStore prefs;
    engine::PreferenceStore::Scoped scopedPrefs{prefs};
    engine::MemoryDataStore store;
    PrepareLocalCloud(store);
    engine::DataStore::Install(&store);
    StepHubDouble hub;
    WeeklyRankingStep::GetWeeklyRankingAsync(hub, hub.generation);
    // Set after the request is sent and before the store is polled, so the answer is what comes
    // too late, not the question.
    hub.running = !stopped;
    while (store.HasPending()) store.Poll();
    // The installed pointer refers to a local of this loop pass, so it is cleared before the store
    // goes out of scope.
    engine::DataStore::Install(nullptr);
    EXPECT_EQ(hub.ends, stopped ? std::vector<RESULT>{} : std::vector<RESULT>{RESULT::SUCCESS});
    EXPECT_EQ(hub.reply.CachedRanking(RANKING_KIND::WIN, true)->enable, !stopped);
  }
}

}  // namespace
}  // namespace backend_testing
