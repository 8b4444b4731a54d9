/*
 * Fills a school record from a store object, one field at a time, with the type of each member
 * choosing the Read overload.
 */
#include "backend/records/TeamData.h"

#include "backend/records/CloudFieldNames.h"
#include "backend/records/RecordFields.h"
#include "engine/datastore/DataObject.h"

void TeamData::Init(const engine::DataObject& _obj) {
  using F = CloudFieldNames;
  using RecordFields::Read;
  Read(_obj, F::FIELD_SCHOOL_ID, schoolId);
  Read(_obj, F::FIELD_SCHOOL_NAME, schoolName);
  Read(_obj, F::FIELD_ADDRESS, address);
  Read(_obj, F::FIELD_FOUNDATION_DAY, foundationDay);
  Read(_obj, F::FIELD_TEAM_DATA, teamData);
  Read(_obj, F::FIELD_TACTICS, tactics);
  Read(_obj, F::FIELD_ACHIEVE1, achieve1);
  Read(_obj, F::FIELD_ACHIEVE2, achieve2);
  Read(_obj, F::FIELD_ACHIEVE_LINK, achieveLink);
  Read(_obj, F::FIELD_UNIFORM_NO, uniformNo);
  Read(_obj, F::FIELD_FORMATION_NO, formationNo);
  Read(_obj, F::FIELD_GENDER_NO, genderNo);
  Read(_obj, F::FIELD_TOTAL_BATTLE, totalBattle);
  Read(_obj, F::FIELD_TOTAL_WIN, totalWin);
  Read(_obj, F::FIELD_TOTAL_LOSE, totalLose);
  Read(_obj, F::FIELD_TOTAL_DRAW, totalDraw);
  Read(_obj, F::FIELD_EDITABLE_TIME, editableTime);
  Read(_obj, F::FIELD_LOGIN_TIME, loginTime);
  // Read has no overload for the enum, so the value passes through an int. It starts as the
  // current platform, so that an object without the field changes nothing.
  int platformNo = static_cast<int>(platform);
  Read(_obj, F::FIELD_PLATFORM, platformNo);
  // A number outside 0 to PLATFORM::OTHER is ignored rather than cast: a stored -1 leaves the
  // platform as it was.
  if (platformNo >= 0 && platformNo <= static_cast<int>(PLATFORM::OTHER)) platform = static_cast<PLATFORM>(platformNo);
  Read(_obj, F::FIELD_NO_BATTLE, noBattle);
  Read(_obj, F::FIELD_BAN, ban);
}
