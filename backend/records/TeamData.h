#pragma once
#include <string>

#include "backend/records/CloudEnums.h"
#include "engine/datetime/DateTime.h"

namespace engine {
class DataObject;
}

// A registered school as the client holds it.
struct TeamData {
  std::string schoolId;
  std::string schoolName;
  int address = 0;
  int foundationDay = 0;
  std::string teamData;
  int tactics = 0;
  int achieve1 = 0;
  int achieve2 = 0;
  int achieveLink = 0;
  int uniformNo = 0;
  int formationNo = 0;
  int genderNo = 0;
  int totalBattle = 0;
  int totalWin = 0;
  int totalLose = 0;
  int totalDraw = 0;
  engine::DateTime editableTime;
  engine::DateTime loginTime;
  PLATFORM platform = PLATFORM::ANDROID;
  int noBattle = 0;
  int ban = 0;
  // Never filled from the store: the take-over code stays on the server.
  float getPoint = 0.0f;
  std::string takeoverId;
  int battleChallenged = 0;

  // Takes each field the object holds; a field it lacks keeps its value.
  void Init(const engine::DataObject& _obj);
};
