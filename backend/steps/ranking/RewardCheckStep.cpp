/*
 * Reads last week's two ranking lists one after the other and looks for the own school in each.
 * The callback of the WIN query stores its place and starts the SCORE_RATE query, whose callback
 * stores the second place and calls Finish. An error in either ends the step FALSE before the
 * stored week number is changed.
 */
#include "backend/steps/ranking/RewardCheckStep.h"

#include "backend/steps/StepHub.h"
#include "backend/steps/StepGuard.h"
#include "backend/steps/ranking/RankingQuery.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataStore.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";
constexpr int kNotPlaced = 9999;

// Wraps the handling of both answers: an error is logged and ends the step, otherwise the rows go
// to `next`. The callback holds its own copy of `next`, because it can run after this function has
// returned.
template <class Next>
auto OnRanking(StepHub& hub, uint64_t generation, Next next) {
  return StepGuard::For(hub, generation,
                        [next](StepHub& n, const std::optional<engine::DataError>& error,
                               const std::vector<engine::DataObject>& records) {
                          if (error) {
                            engine::Log::Write(kTag, "e:" + error->message);
                            n.AccessEnd(RESULT::FALSE);
                            return;
                          }
                          next(n, records);
                        });
}

}  // namespace

// The places start unplaced, so a check run on its own never shows an earlier check's place.
void RewardCheckStep::RewardCheckAsync(StepHub& hub, uint64_t generation) {
  ReturnData::Reward& reward = hub.Reply().reward;
  reward.changeWeekly = true;
  reward.winNum = kNotPlaced;
  reward.scoreNum = kNotPlaced;
  if (!engine::DataStore::Current()) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  // The week is fixed here and handed down, so both lists are of the same week even if the current
  // one changes between the answers. In week 40 both ask for week 39.
  AskWinRanking(hub, generation, hub.CheckWeeklyNum() - 1);
}

void RewardCheckStep::AskWinRanking(StepHub& hub, uint64_t generation, int week) {
  engine::DataStore::Current()->Find(
      RankingQuery::Ranking(RANKING_KIND::WIN, week, 0),
      OnRanking(hub, generation, [generation, week](StepHub& n, const std::vector<engine::DataObject>& records) {
        n.Reply().reward.winNum = PlaceOf(n, records);
        AskScoreRateRanking(n, generation, week);
      }));
}

void RewardCheckStep::AskScoreRateRanking(StepHub& hub, uint64_t generation, int week) {
  // Asked for again, since this runs from a later callback and the first check no longer vouches
  // for it.
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  // For last week BattleNum ignores the day and gives 21.
  store->Find(RankingQuery::Ranking(RANKING_KIND::SCORE_RATE, week, RankingQuery::BattleNum(false, 0)),
              OnRanking(hub, generation, [](StepHub& n, const std::vector<engine::DataObject>& records) {
                n.Reply().reward.scoreNum = PlaceOf(n, records);
                Finish(n);
              }));
}

int RewardCheckStep::PlaceOf(StepHub& hub, const std::vector<engine::DataObject>& records) {
  int place = kNotPlaced;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The rows come best first, so index 0 is place 1. A school that isn't among them keeps 9999.
    if (records[i].Get(CloudFieldNames::FIELD_SCHOOL_ID).AsText() == hub.GetSchoolId()) place = static_cast<int>(i) + 1;
  }
  return place;
}

void RewardCheckStep::Finish(StepHub& hub) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  // The current week is stored, not the ranked one before it. Storing it any earlier would mark a
  // check as done that could still fail.
  prefs.SetInt(NetworkConstants::DEFINE_WEEK_NUM, hub.CheckWeeklyNum());
  prefs.Save();
  hub.AccessEnd(RESULT::SUCCESS);
}
