#pragma once
#include "backend/records/CloudEnums.h"
#include "engine/datastore/DataQuery.h"

struct WeeklyRankData;

// The weekly ranking queries on "WeeklyData" and the rules around them. Closed records and
// schools kept out of battles are ranked (last week's records are closed by the roll-over);
// banned schools are not, so they take no place and no reward from others.
class RankingQuery {
 public:
  static constexpr int SCORE_RATE_BATTLE_LAST_WEEK = 21;

  // The rows of week `week`, best first, at most RANKING_DISP_MAX.
  static engine::DataQuery Ranking(RANKING_KIND kind, int week, int battleNum);
  // The schools of the ranking that do better than `own`. The count is not capped: a place
  // far below the list is still the true place.
  static engine::DataQuery Better(RANKING_KIND kind, int week, int battleNum, const WeeklyRankData& own);
  // The least number of battles for the SCORE_RATE ranking: 3 more each day of this week,
  // a whole week's for last week.
  static int BattleNum(bool nowData, int daysIntoWeek);
  // The rows kept of an answer of `count` rows: down to a step of 100, 150, 200, 250 or 300.
  static int CutLength(int count);
  // The value the ranking of `kind` orders by.
  static double ValueOf(RANKING_KIND kind, const WeeklyRankData& week);

  RankingQuery() = delete;
};
