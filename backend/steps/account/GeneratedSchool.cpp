/*
 * Draws generated schools and copies them into the record type used for registered ones, drawing
 * again while the name is already taken.
 */
#include "backend/steps/account/GeneratedSchool.h"

#include <algorithm>

#include "data/school/SchoolData.h"
#include "data/school/ServerTeamString.h"

TeamData GeneratedSchool::DummySchoolData(int _address, int _genderNo) {
  // The draw fills a school that all callers share, so its values are copied out before another
  // draw replaces them. Members not set below keep their defaults; schoolId, for one, stays empty.
  SchoolData::CreateTournamentDamySchoolData(_address, _genderNo);
  const SchoolTeamStore::SchoolTeamData& school = SchoolData::GetTournamentDamySchoolData();
  TeamData data;
  data.schoolName = school.schoolName;
  data.address = school.prefectures;
  data.foundationDay = school.foundingYear;
  data.teamData = ServerTeamString::Write(school);
  data.tactics = school.tacticsType;
  data.uniformNo = school.uniformNo;
  data.genderNo = school.genderNo;
  data.totalWin = school.gameRecordWin;
  data.totalLose = school.gameRecordLose;
  data.totalDraw = school.gameRecordDraw;
  data.platform = PLATFORM::ANDROID;
  return data;
}

TeamData GeneratedSchool::DummyData(const std::vector<TeamData>& rivals, int _address, int _genderNo) {
  // Only a free name ends the loop: with rivals A and B, the draws A, B, C return C. The generator
  // must therefore be able to give a name outside rivals for these arguments.
  for (;;) {
    TeamData school = DummySchoolData(_address, _genderNo);
    bool taken = std::any_of(rivals.begin(), rivals.end(), [&](const TeamData& r) { return r.schoolName == school.schoolName; });
    if (!taken) return school;
  }
}
