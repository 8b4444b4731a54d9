#pragma once
#include <vector>

#include "backend/records/TeamData.h"

// The generated schools that fill the tournament's slots where the store has no fitting
// school: the school-team store's shared tournament school, as a client record.
class TournamentDummySchool {
 public:
  TournamentDummySchool() = delete;

  // Name draws before a school whose name is taken is accepted anyway, so that a short name
  // list cannot hold the request.
  static constexpr int NAME_DRAW_MAX = 100;

  // A generated school of the prefecture and gender (-1: random) with an empty school id.
  static TeamData DummySchoolData(int _address, int _genderNo);
  // A generated school whose name is not the name of any entry of `rivalDataList`.
  static TeamData DummyData(const std::vector<TeamData>& rivalDataList, int _address, int _genderNo);
};
