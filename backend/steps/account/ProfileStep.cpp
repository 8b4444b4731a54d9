#include "backend/steps/account/ProfileStep.h"

#include "backend/CloudNetwork.h"
#include "backend/records/RecordFields.h"
#include "backend/steps/account/AccountStep.h"
#include "engine/datastore/DataObject.h"
#include "engine/prefs/PreferenceStore.h"

nlohmann::json ProfileStep::Params(const CloudNetwork& network) {
  nlohmann::json params = AccountStep::OwnSchool(network);
  params["profile"] = AccountStep::Profile(network.myData);
  params["editableTimeFlg"] = network.argData.updateUser.editableTimeFlg;
  return params;
}

void ProfileStep::RunUpdate(CloudNetwork& network, uint64_t generation) {
  AccountStep::Call(network, generation, "updateProfile", Params(network), &ProfileStep::FinishUpdate);
}

// Of the record only the edit-lock time is new to the client: the profile is what it sent.
void ProfileStep::FinishUpdate(CloudNetwork& network, const nlohmann::json& answer) {
  TeamData sent = network.myData;
  if (!AccountStep::ReadOwnRecord(network, answer)) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  RecordFields::Read(*network.myObject, CloudNetwork::FIELD_EDITABLE_TIME, sent.editableTime);
  network.myData = sent;
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  prefs.SetString(CloudNetwork::DEFINE_SCHOOL_NAME, network.myData.schoolName);
  prefs.SetInt(CloudNetwork::DEFINE_SCHOOL_ADDRESS, network.myData.address);
  prefs.Save();
  network.AccessEnd(RESULT::SUCCESS);
}

void ProfileStep::RunNewWeek(CloudNetwork& network, uint64_t generation) {
  network.CheckWeeklyNum();
  AccountStep::Call(network, generation, "newUserData", Params(network), &ProfileStep::FinishNewWeek);
}

void ProfileStep::FinishNewWeek(CloudNetwork& network, const nlohmann::json& answer) {
  if (!AccountStep::ReadOwnRecord(network, answer)) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  if (const auto& saved = network.myObject->updatedAt()) network.StartClock(*saved);
  engine::PreferenceStore::Current().SetInt(CloudNetwork::DEFINE_CHANGE_WEEK_SIGN_UP, 1);
  network.AccessEnd(RESULT::SUCCESS);
}
