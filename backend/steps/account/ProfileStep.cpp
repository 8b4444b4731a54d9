/*
 * Sends the own profile to the server, either as an update or to start a new week. Both steps send
 * the same parameters and read back the own record, but differ in what they keep. The update puts
 * the sent profile back over the one just read, while the new week keeps the returned record and
 * restarts the clock from it. An answer without a record ends either step with FALSE.
 */
#include "backend/steps/account/ProfileStep.h"

#include <nlohmann/json.hpp>

#include "backend/steps/StepHub.h"
#include "backend/records/RecordFields.h"
#include "backend/steps/account/AccountStep.h"
#include "engine/datastore/DataObject.h"
#include "engine/prefs/PreferenceStore.h"

nlohmann::json ProfileStep::Params(StepHub& hub) {
  nlohmann::json params = AccountStep::OwnSchool(hub);
  params["profile"] = AccountStep::Profile(hub.Own().myData);
  params["editableTimeFlg"] = hub.Args().updateUser.editableTimeFlg;
  return params;
}

void ProfileStep::RunUpdate(StepHub& hub, uint64_t generation) {
  AccountStep::Call(hub, generation, "updateProfile", Params(hub), &ProfileStep::FinishUpdate);
}

// Of the record only the edit-lock time is new to the client: the profile is what it sent.
void ProfileStep::FinishUpdate(StepHub& hub, const nlohmann::json& answer) {
  // Copied before ReadOwnRecord, which writes the answer over myData. myObject and myWeeklyData
  // keep what the server returned.
  TeamData sent = hub.Own().myData;
  if (!AccountStep::ReadOwnRecord(hub, answer)) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  // If the record lacks the field, the time held before the call stays.
  RecordFields::Read(*hub.Own().myObject, CloudFieldNames::FIELD_EDITABLE_TIME, sent.editableTime);
  hub.Own().myData = sent;
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  prefs.SetString(NetworkConstants::DEFINE_SCHOOL_NAME, hub.Own().myData.schoolName);
  prefs.SetInt(NetworkConstants::DEFINE_SCHOOL_ADDRESS, hub.Own().myData.address);
  prefs.Save();
  hub.AccessEnd(RESULT::SUCCESS);
}

void ProfileStep::RunNewWeek(StepHub& hub, uint64_t generation) {
  // Called for its effect: the week number of the current clock is stored before the request goes
  // out.
  hub.CheckWeeklyNum();
  AccountStep::Call(hub, generation, "newUserData", Params(hub), &ProfileStep::FinishNewWeek);
}

void ProfileStep::FinishNewWeek(StepHub& hub, const nlohmann::json& answer) {
  if (!AccountStep::ReadOwnRecord(hub, answer)) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  // A record without an update time leaves the clock running from its last start.
  if (const auto& saved = hub.Own().myObject->updatedAt()) hub.StartClock(*saved);
  engine::PreferenceStore::Current().SetInt(NetworkConstants::DEFINE_CHANGE_WEEK_SIGN_UP, 1);
  hub.AccessEnd(RESULT::SUCCESS);
}
