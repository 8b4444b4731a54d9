/*
 * Builds the weekly ranking queries and the small calculations that go with them. Better is
 * Ranking plus one condition, so a counted place obeys the same filters as the listed rows.
 */
#include "backend/steps/ranking/RankingQuery.h"

#include <array>

#include "backend/steps/StepHub.h"
#include "backend/records/WeeklyRankData.h"

namespace {

using F = CloudFieldNames;

bool IsScoreRate(RANKING_KIND kind) { return kind == RANKING_KIND::SCORE_RATE; }

}  // namespace

engine::DataQuery RankingQuery::Ranking(RANKING_KIND kind, int week, int battleNum) {
  engine::DataQuery query("WeeklyData");
  query.EqualTo(F::FIELD_WEEKLY_NUM, week).EqualTo(F::FIELD_BAN, 0);
  // Both kinds leave out zero values and put the earlier time first among equals; the minimum of
  // battles applies to SCORE_RATE alone.
  if (IsScoreRate(kind)) {
    query.NotEqualTo(F::FIELD_WEEKLY_SCORE_RATE, 0)
        .GreaterThanOrEqualTo(F::FIELD_WEEKLY_BATTLE, battleNum)
        .OrderByDescending(F::FIELD_WEEKLY_SCORE_RATE)
        .OrderByAscending(F::FIELD_WEEKLY_SCORE_RATE_TIME);
  } else {
    query.NotEqualTo(F::FIELD_WEEKLY_WIN, 0)
        .OrderByDescending(F::FIELD_WEEKLY_WIN)
        .OrderByAscending(F::FIELD_WEEKLY_WIN_TIME);
  }
  return query.Limit(NetworkConstants::RANKING_DISP_MAX);
}

engine::DataQuery RankingQuery::Better(RANKING_KIND kind, int week, int battleNum, const WeeklyRankData& own) {
  engine::DataQuery query = Ranking(kind, week, battleNum);
  // Strictly greater, so schools level with the own one don't push its place down.
  if (IsScoreRate(kind)) {
    query.GreaterThan(F::FIELD_WEEKLY_SCORE_RATE, own.weeklyScoreRate);
  } else {
    query.GreaterThan(F::FIELD_WEEKLY_WIN, own.weeklyWin);
  }
  return query;
}

int RankingQuery::BattleNum(bool nowData, int daysIntoWeek) {
  // Day 0 asks for 3 battles and day 6 for 21, the same as last week's constant.
  return nowData ? 3 * daysIntoWeek + 3 : SCORE_RATE_BATTLE_LAST_WEEK;
}

int RankingQuery::CutLength(int count) {
  static constexpr std::array<int, 5> kSteps{100, 150, 200, 250, 300};
  for (std::size_t i = 1; i < kSteps.size(); ++i) {
    // 170 rows lie between 150 and 200, so 150 are kept. Exactly 200 fits no gap and stays 200, as
    // does any count up to 100 or from 300 on.
    if (count > kSteps[i - 1] && count < kSteps[i]) return kSteps[i - 1];
  }
  return count;
}

double RankingQuery::ValueOf(RANKING_KIND kind, const WeeklyRankData& week) {
  return IsScoreRate(kind) ? week.weeklyScoreRate : static_cast<double>(week.weeklyWin);
}
