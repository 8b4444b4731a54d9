#include "backend/cloud/ProfileFunctions.h"

namespace {

using engine::DataObject;
using engine::DataQuery;
using engine::DataValue;
using nlohmann::json;
namespace Code = engine::DataErrorCode;

}  // namespace

void ProfileFunctions::ApplyProfile(DataObject& record, const std::map<std::string, DataValue>& profile) {
  for (const auto& [field, value] : profile) record.Set(field, value);
  if (call_.params.value("editableTimeFlg", true)) record.Set("editableTime", DataValue(call_.now.AddTicks(7 * kDay)));
}

void ProfileFunctions::CheckWeeksLock(const DataObject& record, const std::map<std::string, DataValue>& profile) {
  for (const char* locked : {"address", "foundationDay"}) {
    if (record.Get(locked) != profile.at(locked)) {
      throw CloudRefusal{Code::kOperationForbidden, "the prefecture and founding year are locked this week"};
    }
  }
}

json ProfileFunctions::UpdateProfile() {
  std::string schoolId = OwnSchool();
  auto profile = ProfileParams(call_.params);
  auto weekly = Live(schoolId);
  if (!weekly) throw CloudRefusal{Code::kObjectNotFound, "no live record of this school"};
  CheckWeeksLock(*weekly, profile);
  ApplyProfile(*weekly, profile);
  Save(*weekly);
  return {{"weekly", Public(*weekly)}};
}

// It may set the prefecture and the founding year once a week: the claim of the school's week
// is saved in the same transaction as the profile, and a later call in the week (a retry whose
// answer was lost) is an update under the week's lock. A record already of this week keeps its
// counts: other players' results may be in it.
json ProfileFunctions::NewUserData() {
  std::string schoolId = OwnSchool();
  auto profile = ProfileParams(call_.params);
  auto weekly = CurrentRecord(schoolId);
  if (!weekly) throw CloudRefusal{Code::kObjectNotFound, "no live record of this school"};
  const int64_t week = WeekOf(call_.now);
  if (First(DataQuery("_WeekRegistration").EqualTo("schoolId", schoolId).EqualTo("week", week))) {
    CheckWeeksLock(*weekly, profile);
  } else {
    DataObject claim("_WeekRegistration");
    claim.Set("schoolId", schoolId);
    claim.Set("week", week);
    Save(claim);
  }
  ApplyProfile(*weekly, profile);
  Save(*weekly);
  return {{"weekly", Public(*weekly)}};
}

json ProfileFunctions::RollOver() { return {{"weekly", PublicOrNull(CurrentRecord(OwnSchool()))}}; }
