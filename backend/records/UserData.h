#pragma once
#include "backend/records/TeamData.h"
#include "backend/records/WeeklyRankData.h"

// One ranking row: a school and its week. (The store's class "UserData" is another thing.)
struct UserData {
  TeamData schoolData;
  WeeklyRankData weeklyData;

  void Init(const engine::DataObject& _obj);
};
