/*
 * Produces made-up opponents by having SchoolData generate a school and copying its fields into a
 * TeamData. DummyData repeats this until the name is new to the given list or the draws run out.
 */
#include "backend/steps/rival/TournamentDummySchool.h"

#include <algorithm>

#include "data/school/SchoolData.h"
#include "engine/core/Log.h"

TeamData TournamentDummySchool::DummySchoolData(int _address, int _genderNo) {
  // Creation must come before the getter, which hands out the shared result by reference; the
  // fields are copied out before another school is made.
  SchoolData::CreateTournamentDamySchoolData(_address, _genderNo);
  const SchoolTeamStore::SchoolTeamData& made = SchoolData::GetTournamentDamySchoolData();
  TeamData school;
  school.schoolName = made.schoolName;
  school.address = made.prefectures;
  school.foundationDay = made.foundingYear;
  school.teamData = SchoolTeamStore::ConvertServerHumanDatas(made);
  school.tactics = made.tacticsType;
  school.uniformNo = made.uniformNo;
  school.genderNo = made.genderNo;
  school.totalWin = made.gameRecordWin;
  school.totalLose = made.gameRecordLose;
  school.totalDraw = made.gameRecordDraw;
  school.platform = PLATFORM::ANDROID;
  return school;
}

TeamData TournamentDummySchool::DummyData(const std::vector<TeamData>& rivalDataList, int _address, int _genderNo) {
  auto taken = [&](const std::string& name) {
    return std::any_of(rivalDataList.begin(), rivalDataList.end(), [&](const TeamData& t) { return t.schoolName == name; });
  };
  TeamData school = DummySchoolData(_address, _genderNo);
  // The school above is draw 1, so at most 99 more follow. Each redraw replaces the whole school,
  // not just its name.
  for (int draw = 1; draw < NAME_DRAW_MAX && taken(school.schoolName); ++draw) school = DummySchoolData(_address, _genderNo);
  if (taken(school.schoolName)) engine::Log::Write("CloudNetwork", "a generated school repeats the name " + school.schoolName);
  return school;
}
