#include "backend/steps/ranking/RewardCheckStep.h"

#include "backend/CloudNetwork.h"
#include "backend/steps/StepGuard.h"
#include "backend/steps/ranking/RankingQuery.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataStore.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";
constexpr int kNotPlaced = 9999;

template <class Next>
auto OnRanking(CloudNetwork& network, uint64_t generation, Next next) {
  return StepGuard::For(network, generation,
                        [next](CloudNetwork& n, const std::optional<engine::DataError>& error,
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
void RewardCheckStep::RewardCheckAsync(CloudNetwork& network, uint64_t generation) {
  ReturnData::Reward& reward = network.returnData.reward;
  reward.changeWeekly = true;
  reward.winNum = kNotPlaced;
  reward.scoreNum = kNotPlaced;
  if (!engine::DataStore::Current()) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  AskWinRanking(network, generation, network.CheckWeeklyNum() - 1);
}

void RewardCheckStep::AskWinRanking(CloudNetwork& network, uint64_t generation, int week) {
  engine::DataStore::Current()->Find(
      RankingQuery::Ranking(RANKING_KIND::WIN, week, 0),
      OnRanking(network, generation, [generation, week](CloudNetwork& n, const std::vector<engine::DataObject>& records) {
        n.returnData.reward.winNum = PlaceOf(n, records);
        AskScoreRateRanking(n, generation, week);
      }));
}

void RewardCheckStep::AskScoreRateRanking(CloudNetwork& network, uint64_t generation, int week) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Find(RankingQuery::Ranking(RANKING_KIND::SCORE_RATE, week, RankingQuery::BattleNum(false, 0)),
              OnRanking(network, generation, [](CloudNetwork& n, const std::vector<engine::DataObject>& records) {
                n.returnData.reward.scoreNum = PlaceOf(n, records);
                Finish(n);
              }));
}

int RewardCheckStep::PlaceOf(const CloudNetwork& network, const std::vector<engine::DataObject>& records) {
  int place = kNotPlaced;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].Get(CloudNetwork::FIELD_SCHOOL_ID).AsText() == network.GetSchoolId()) place = static_cast<int>(i) + 1;
  }
  return place;
}

void RewardCheckStep::Finish(CloudNetwork& network) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, network.CheckWeeklyNum());
  prefs.Save();
  network.AccessEnd(RESULT::SUCCESS);
}
