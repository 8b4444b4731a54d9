/*
 * Resets the parts of a request's answer and looks up the ranking caches. Copies of an answer
 * share the arrays behind their pointers, so a reset that makes a new array leaves older copies
 * with theirs, while a change inside a cache reaches every copy that shares it.
 */
#include "backend/records/ReturnData.h"

#include "data/tables/PrefectureTable.h"

void ProfileData::Init(int _index, int _count) {
  index = _index;
  count = _count;
}

void ReturnData::ServerData::Init() { *this = ServerData{}; }

void ReturnData::DailyRanking::Init(int _count) {
  rankArray = std::make_shared<std::vector<UserData>>(static_cast<std::size_t>(_count < 0 ? 0 : _count));
  startDate = {};
  endDate = {};
  myScore = 0.0;
  myRank = 9999;
  enable = false;
}

void ReturnData::Reward::Init() { *this = Reward{}; }

void ReturnData::ProfileRanking::Init() {
  addressRankArray = std::make_shared<std::vector<ProfileData>>(PrefectureTable::PREFECTURE_NUM);
  addressRankAll = 0;
  courseRankAll = 0;
}

void ReturnData::Init() {
  result = RESULT::FALSE;
  serverData.Init();
  dailyRankingBackUp = NewCache();
  dailyRankingBackUpYesterday = NewCache();
}

ReturnData::DailyRanking* ReturnData::CachedRanking(RANKING_KIND kind, bool nowData) const {
  const RankingCache& cache = nowData ? dailyRankingBackUp : dailyRankingBackUpYesterday;
  auto index = static_cast<std::size_t>(kind);
  // NewCache makes two entries, so kind 1 gives a pointer into the shared vector and kind 2 gives
  // null.
  return cache && index < cache->size() ? &(*cache)[index] : nullptr;
}

void ReturnData::InvalidateCaches() {
  for (const RankingCache& cache : {dailyRankingBackUp, dailyRankingBackUpYesterday}) {
    // Only the mark is cleared; the rows and dates stay until the entry is filled again.
    for (DailyRanking& ranking : *cache) ranking.enable = false;
  }
}
