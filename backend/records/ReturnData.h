#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/records/CloudEnums.h"
#include "backend/records/UserData.h"
#include "engine/datetime/DateTime.h"

// One bar of the online chart of schools per prefecture or course.
struct ProfileData {
  int index = 0;
  int count = 0;
  void Init(int _index, int _count);
};

// The result of a request, handed by value to its delegate. Copying it copies the fields; the
// arrays inside stay shared with the client's record.
struct ReturnData {
  // The "ServerData" record as the clock step read it for this platform.
  struct ServerData {
    int version = 1;
    std::string message;
    SERVER_STATUS status = SERVER_STATUS::NORMAL;
    int appNum = 0;
    int appTextNum = 0;
    int nativeNum = 0;
    std::string showAppData;
    std::string showNativeData;
    std::string difficultyData;
    void Init();
  };
  // One weekly ranking; `enable` marks a valid cache entry.
  struct DailyRanking {
    std::shared_ptr<std::vector<UserData>> rankArray = std::make_shared<std::vector<UserData>>();
    engine::DateTime startDate;
    engine::DateTime endDate;
    int myRank = 9999;
    double myScore = 0.0;
    bool enable = false;
    void Init(int _count);
  };
  // 9999 places mean not placed.
  struct Reward {
    bool changeWeekly = false;
    int winNum = 9999;
    int scoreNum = 9999;
    void Init();
  };
  struct ProfileRanking {
    std::shared_ptr<std::vector<ProfileData>> addressRankArray = std::make_shared<std::vector<ProfileData>>();
    std::shared_ptr<std::vector<ProfileData>> courseRankArray = std::make_shared<std::vector<ProfileData>>();
    int addressRankAll = 0;
    int courseRankAll = 0;
    void Init();
  };
  using RankingCache = std::shared_ptr<std::vector<DailyRanking>>;

  RESULT result = RESULT::FALSE;
  ServerData serverData;
  ProfileRanking profileRanking;
  DailyRanking dailyRanking;
  // This week's and last week's rankings by RANKING_KIND.
  RankingCache dailyRankingBackUp = NewCache();
  RankingCache dailyRankingBackUpYesterday = NewCache();
  Reward reward;

  void Init();
  // The cached ranking of `kind` (this week's or last week's), or null for a kind out of range.
  DailyRanking* CachedRanking(RANKING_KIND kind, bool nowData) const;
  void InvalidateCaches();

 private:
  static RankingCache NewCache() { return std::make_shared<std::vector<DailyRanking>>(2); }
};
