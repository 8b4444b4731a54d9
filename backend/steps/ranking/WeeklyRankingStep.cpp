#include "backend/steps/ranking/WeeklyRankingStep.h"

#include <cmath>

#include "backend/CloudNetwork.h"
#include "backend/steps/StepGuard.h"
#include "backend/steps/ranking/RankingQuery.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataStore.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";

bool IsRankedKind(RANKING_KIND kind) { return kind == RANKING_KIND::WIN || kind == RANKING_KIND::SCORE_RATE; }

}  // namespace

void WeeklyRankingStep::GetWeeklyRankingAsync(CloudNetwork& network, uint64_t generation) {
  const ArgData::GetWeeklyRanking& arg = network.argData.getWeeklyRanking;
  engine::DataStore* store = engine::DataStore::Current();
  if (!store || !IsRankedKind(arg.kind)) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  int week = network.CheckWeeklyNum() - (arg.nowData ? 0 : 1);
  network.changeWeekly = engine::PreferenceStore::Current().GetInt(CloudNetwork::DEFINE_WEEK_NUM, -1) != week;
  Asked asked{week, RankingQuery::BattleNum(arg.nowData, DaysIntoWeek(network, week))};
  store->Find(RankingQuery::Ranking(arg.kind, week, asked.battleNum),
              StepGuard::For(network, generation,
                             [generation, asked](CloudNetwork& n, const std::optional<engine::DataError>& error,
                                                 const std::vector<engine::DataObject>& records) {
                               if (error) {
                                 engine::Log::Write(kTag, "e:" + error->message);
                                 n.AccessEnd(RESULT::FALSE);
                                 return;
                               }
                               FillRanking(n, asked, records);
                               bool listed = n.returnData.dailyRanking.myRank != 9999;
                               if (PlaceIsKnown(n, asked, listed)) {
                                 n.AccessEnd(RESULT::SUCCESS);
                               } else {
                                 CountBetter(n, generation, asked);
                               }
                             }));
}

void WeeklyRankingStep::FillRanking(CloudNetwork& network, const Asked& asked,
                                    const std::vector<engine::DataObject>& records) {
  const ArgData::GetWeeklyRanking& arg = network.argData.getWeeklyRanking;
  ReturnData::DailyRanking& ranking = network.returnData.dailyRanking;
  int kept = RankingQuery::CutLength(static_cast<int>(records.size()));
  ranking.Init(kept);
  std::vector<UserData>& rows = *ranking.rankArray;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Init(records[i]);
  ranking.startDate = network.weeklyDefaultDate.AddDays(7.0 * asked.week);
  ranking.endDate = ranking.startDate.AddDays(6.0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].schoolData.schoolId != network.GetSchoolId()) continue;
    ranking.myRank = static_cast<int>(i) + 1;
    ranking.myScore = RankingQuery::ValueOf(arg.kind, rows[i].weeklyData);
    break;
  }
  ReturnData::DailyRanking* entry = network.returnData.CachedRanking(arg.kind, arg.nowData);
  *entry = ranking;
  entry->enable = true;
}

// Below a full list of this week the place is counted, except when the outcome is plain:
// level with the last row, too few battles, or nothing won or scored yet.
bool WeeklyRankingStep::PlaceIsKnown(CloudNetwork& network, const Asked& asked, bool listed) {
  const ArgData::GetWeeklyRanking& arg = network.argData.getWeeklyRanking;
  const std::vector<UserData>& rows = *network.returnData.dailyRanking.rankArray;
  const WeeklyRankData& own = network.myWeeklyData;
  if (listed || !arg.nowData || network.changeWeekly || rows.size() < static_cast<std::size_t>(CloudNetwork::RANKING_DISP_MAX)) return true;
  if (RankingQuery::ValueOf(arg.kind, rows.back().weeklyData) == RankingQuery::ValueOf(arg.kind, own)) return true;
  if (arg.kind == RANKING_KIND::SCORE_RATE && own.weeklyBattle < asked.battleNum) {
    SetPlace(network, own.weeklyBattle - asked.battleNum, network.returnData.dailyRanking.myScore);
    return true;
  }
  return RankingQuery::ValueOf(arg.kind, own) == 0.0;
}

void WeeklyRankingStep::CountBetter(CloudNetwork& network, uint64_t generation, const Asked& asked) {
  engine::DataStore* store = engine::DataStore::Current();
  const ArgData::GetWeeklyRanking& arg = network.argData.getWeeklyRanking;
  store->Count(RankingQuery::Better(arg.kind, asked.week, asked.battleNum, network.myWeeklyData),
               StepGuard::For(network, generation,
                              [](CloudNetwork& n, const std::optional<engine::DataError>& error, int64_t count) {
                                if (error) {
                                  engine::Log::Write(kTag, "e:" + error->message);
                                  n.AccessEnd(RESULT::FALSE);
                                  return;
                                }
                                RANKING_KIND kind = n.argData.getWeeklyRanking.kind;
                                if (count != 0) SetPlace(n, static_cast<int>(count) + 1, RankingQuery::ValueOf(kind, n.myWeeklyData));
                                n.AccessEnd(RESULT::SUCCESS);
                              }));
}

void WeeklyRankingStep::SetPlace(CloudNetwork& network, int rank, double score) {
  const ArgData::GetWeeklyRanking& arg = network.argData.getWeeklyRanking;
  for (ReturnData::DailyRanking* ranking :
       {&network.returnData.dailyRanking, network.returnData.CachedRanking(arg.kind, arg.nowData)}) {
    ranking->myRank = rank;
    ranking->myScore = score;
  }
}

int WeeklyRankingStep::DaysIntoWeek(CloudNetwork& network, int week) {
  engine::DateTime start = network.weeklyDefaultDate.AddDays(7.0 * week);
  return static_cast<int>(std::floor((network.GetClock() - start).TotalDays()));
}
