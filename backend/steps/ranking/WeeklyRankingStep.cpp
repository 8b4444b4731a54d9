/*
 * Fetches one ranking list, writes it into the reply and its cache entry, and then settles the own
 * place. FillRanking looks for it in the rows and PlaceIsKnown decides whether that is enough; if
 * not, CountBetter asks for the number of better schools and SetPlace writes the outcome. Asked
 * carries the week and the battle minimum through the callbacks, so the count uses the same limits
 * as the list. The kind and the choice of week are read from the hub's arguments at each stage, so
 * these must stay the same while the request runs.
 */
#include "backend/steps/ranking/WeeklyRankingStep.h"

#include <cmath>

#include "backend/steps/StepHub.h"
#include "backend/steps/StepGuard.h"
#include "backend/steps/ranking/RankingQuery.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataStore.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";

// Other kinds are refused up front, because RankingQuery handles whatever isn't SCORE_RATE as WIN.
bool IsRankedKind(RANKING_KIND kind) { return kind == RANKING_KIND::WIN || kind == RANKING_KIND::SCORE_RATE; }

}  // namespace

void WeeklyRankingStep::GetWeeklyRankingAsync(StepHub& hub, uint64_t generation) {
  const ArgData::GetWeeklyRanking& arg = hub.Args().getWeeklyRanking;
  engine::DataStore* store = engine::DataStore::Current();
  if (!store || !IsRankedKind(arg.kind)) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  int week = hub.CheckWeeklyNum() - (arg.nowData ? 0 : 1);
  // True when the stored week is not the one asked for; PlaceIsKnown then settles the place
  // without a count. With nothing stored the -1 differs from any week from 0 on.
  hub.Week().changeWeekly = engine::PreferenceStore::Current().GetInt(NetworkConstants::DEFINE_WEEK_NUM, -1) != week;
  // The day matters for this week alone; for last week BattleNum returns its constant.
  Asked asked{week, RankingQuery::BattleNum(arg.nowData, DaysIntoWeek(hub, week))};
  store->Find(RankingQuery::Ranking(arg.kind, week, asked.battleNum),
              StepGuard::For(hub, generation,
                             [generation, asked](StepHub& n, const std::optional<engine::DataError>& error,
                                                 const std::vector<engine::DataObject>& records) {
                               if (error) {
                                 engine::Log::Write(kTag, "e:" + error->message);
                                 n.AccessEnd(RESULT::FALSE);
                                 return;
                               }
                               FillRanking(n, asked, records);
                               // Relies on the rank being 9999 after FillRanking when no row was
                               // the own school's.
                               bool listed = n.Reply().dailyRanking.myRank != 9999;
                               if (PlaceIsKnown(n, asked, listed)) {
                                 n.AccessEnd(RESULT::SUCCESS);
                               } else {
                                 CountBetter(n, generation, asked);
                               }
                             }));
}

void WeeklyRankingStep::FillRanking(StepHub& hub, const Asked& asked,
                                    const std::vector<engine::DataObject>& records) {
  const ArgData::GetWeeklyRanking& arg = hub.Args().getWeeklyRanking;
  ReturnData::DailyRanking& ranking = hub.Reply().dailyRanking;
  // The cut comes before the search for the own row: of 170 records 150 are kept, so a school in
  // row 160 is not listed. The result is never above the number of records, which keeps records[i]
  // in range below.
  int kept = RankingQuery::CutLength(static_cast<int>(records.size()));
  ranking.Init(kept);
  std::vector<UserData>& rows = *ranking.rankArray;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Init(records[i]);
  // Week 2 starts 14 days after the default date and ends on day 20, as the end date is the last
  // day of the week and not the first of the next.
  ranking.startDate = StepHub::WeeklyDefaultDate().AddDays(7.0 * asked.week);
  ranking.endDate = ranking.startDate.AddDays(6.0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].schoolData.schoolId != hub.GetSchoolId()) continue;
    ranking.myRank = static_cast<int>(i) + 1;
    ranking.myScore = RankingQuery::ValueOf(arg.kind, rows[i].weeklyData);
    break;
  }
  // The entry is assigned after the own place is set. A rank changed later in the reply doesn't
  // reach it by itself, which is why SetPlace writes to both.
  ReturnData::DailyRanking* entry = hub.Reply().CachedRanking(arg.kind, arg.nowData);
  *entry = ranking;
  entry->enable = true;
}

// Below a full list of this week the place is counted, except when the outcome is plain:
// level with the last row, too few battles, or nothing won or scored yet.
bool WeeklyRankingStep::PlaceIsKnown(StepHub& hub, const Asked& asked, bool listed) {
  const ArgData::GetWeeklyRanking& arg = hub.Args().getWeeklyRanking;
  const std::vector<UserData>& rows = *hub.Reply().dailyRanking.rankArray;
  const WeeklyRankData& own = hub.Own().myWeeklyData;
  // The size test also guards rows.back() below, which needs at least one row.
  if (listed || !arg.nowData || hub.Week().changeWeekly || rows.size() < static_cast<std::size_t>(NetworkConstants::RANKING_DISP_MAX)) return true;
  // Better counts strictly higher values, so a school level with the last row would get a place
  // inside a list that doesn't show it.
  if (RankingQuery::ValueOf(arg.kind, rows.back().weeklyData) == RankingQuery::ValueOf(arg.kind, own)) return true;
  if (arg.kind == RANKING_KIND::SCORE_RATE && own.weeklyBattle < asked.battleNum) {
    // The rank turns negative to carry the battles still missing: 9 played of 12 needed gives -3.
    // The score stays as FillRanking left it.
    SetPlace(hub, own.weeklyBattle - asked.battleNum, hub.Reply().dailyRanking.myScore);
    return true;
  }
  // The ranking leaves out zero values, so there is no place to count for one.
  return RankingQuery::ValueOf(arg.kind, own) == 0.0;
}

void WeeklyRankingStep::CountBetter(StepHub& hub, uint64_t generation, const Asked& asked) {
  engine::DataStore* store = engine::DataStore::Current();
  const ArgData::GetWeeklyRanking& arg = hub.Args().getWeeklyRanking;
  store->Count(RankingQuery::Better(arg.kind, asked.week, asked.battleNum, hub.Own().myWeeklyData),
               StepGuard::For(hub, generation,
                              [](StepHub& n, const std::optional<engine::DataError>& error, int64_t count) {
                                if (error) {
                                  engine::Log::Write(kTag, "e:" + error->message);
                                  n.AccessEnd(RESULT::FALSE);
                                  return;
                                }
                                RANKING_KIND kind = n.Args().getWeeklyRanking.kind;
                                // With 412 better schools the place is 413. A count of 0 would
                                // mean first place, which doesn't fit a school missing from a full
                                // list, so the place is left as it was.
                                if (count != 0) SetPlace(n, static_cast<int>(count) + 1, RankingQuery::ValueOf(kind, n.Own().myWeeklyData));
                                n.AccessEnd(RESULT::SUCCESS);
                              }));
}

void WeeklyRankingStep::SetPlace(StepHub& hub, int rank, double score) {
  const ArgData::GetWeeklyRanking& arg = hub.Args().getWeeklyRanking;
  // Later requests can be answered from the cache entry, so it must get the same place as the
  // reply.
  for (ReturnData::DailyRanking* ranking :
       {&hub.Reply().dailyRanking, hub.Reply().CachedRanking(arg.kind, arg.nowData)}) {
    ranking->myRank = rank;
    ranking->myScore = score;
  }
}

int WeeklyRankingStep::DaysIntoWeek(StepHub& hub, int week) {
  engine::DateTime start = StepHub::WeeklyDefaultDate().AddDays(7.0 * week);
  // Rounded down, not towards zero: 3.7 days give 3, and half a day before the start gives -1
  // instead of 0.
  return static_cast<int>(std::floor((hub.GetClock() - start).TotalDays()));
}
