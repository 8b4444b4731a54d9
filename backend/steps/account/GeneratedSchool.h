#pragma once
#include <vector>

#include "backend/records/TeamData.h"

// The generated schools that fill a tournament bracket where no registered school is found:
// the school-team store's shared tournament school, as a registered school's record.
class GeneratedSchool {
 public:
  // `_address` and `_genderNo` of -1 draw them.
  static TeamData DummySchoolData(int _address, int _genderNo);
  // Draws until the name is that of no entry of `rivals`.
  static TeamData DummyData(const std::vector<TeamData>& rivals, int _address, int _genderNo);

  GeneratedSchool() = delete;
};
