/*
 * Calls the server's school functions for a step and turns their JSON answers into the client's
 * records. The answer passes through StepGuard, so the handlers run only while the step that asked
 * is still running. An error ends the step inside Call; after a success the step's own handler
 * takes over and has to end the step itself with AccessEnd.
 */
#include "backend/steps/account/AccountStep.h"

#include <nlohmann/json.hpp>

#include "backend/steps/StepGuard.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataCodec.h"
#include "engine/datastore/DataStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";

}  // namespace

void AccountStep::Call(StepHub& hub, uint64_t generation, const char* function, nlohmann::json params,
                       Answer answer, Refusal refusal) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    // Without a store no answer will come, so the step is ended here instead of being left to
    // wait.
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Call(function, std::move(params),
              StepGuard::For(hub, generation,
                             [answer = std::move(answer), refusal = std::move(refusal)](
                                 StepHub& h, const std::optional<engine::DataError>& error, const nlohmann::json& result) {
                               if (error) {
                                 engine::Log::Write(kTag, "e:" + error->message);
                                 h.ForgetRevokedSession(*error);
                                 // The refusal handler runs before AccessEnd is entered, so
                                 // whatever it does to the hub is done before the step ends.
                                 // Without a handler the result is FALSE.
                                 h.AccessEnd(refusal ? refusal(h, *error) : RESULT::FALSE);
                                 return;
                               }
                               answer(h, result);
                             }));
}

nlohmann::json AccountStep::OwnSchool(StepHub& hub) {
  return {{CloudFieldNames::FIELD_SCHOOL_ID, hub.GetSchoolId()}};
}

namespace {

// The sign-up arguments and a team record carry the profile under the same member names.
template <class Record>
nlohmann::json ProfileOf(const Record& r) {
  using F = CloudFieldNames;
  // Both record types must keep these member names, or the template no longer compiles for them.
  return {{F::FIELD_SCHOOL_NAME, r.schoolName}, {F::FIELD_ADDRESS, r.address},
          {F::FIELD_FOUNDATION_DAY, r.foundationDay}, {F::FIELD_TEAM_DATA, r.teamData},
          {F::FIELD_TACTICS, r.tactics}, {"achieve1", r.achieve1}, {"achieve2", r.achieve2},
          {F::FIELD_ACHIEVE_LINK, r.achieveLink}, {F::FIELD_UNIFORM_NO, r.uniformNo},
          {F::FIELD_FORMATION_NO, r.formationNo}, {F::FIELD_GENDER_NO, r.genderNo},
          {F::FIELD_NO_BATTLE, r.noBattle}};
}

}  // namespace

nlohmann::json AccountStep::Profile(const ArgData::SignUp& s) { return ProfileOf(s); }

nlohmann::json AccountStep::Profile(const TeamData& d) { return ProfileOf(d); }

bool AccountStep::ReadOwnRecord(StepHub& hub, const nlohmann::json& answer, const char* key) {
  if (!answer.is_object() || !answer.contains(key)) return false;
  std::optional<engine::DataObject> record = engine::DataCodec::DecodeObject(answer[key]);
  // Up to here the own record is untouched, so an answer that is missing the key or cannot be
  // decoded leaves the old one in place. After this, Init runs on the existing structs, so members
  // the object lacks keep their earlier values.
  if (!record) return false;
  StepHub::OwnSchool& own = hub.Own();
  own.myObject = std::make_shared<engine::DataObject>(std::move(*record));
  own.myData.Init(*own.myObject);
  own.myWeeklyData.Init(*own.myObject);
  return true;
}

void AccountStep::AdoptSession(StepHub& hub, const nlohmann::json& answer) {
  auto token = answer.find("sessionToken");
  // A token that is missing, not a text or empty is passed over, and the credential in use stays.
  if (token == answer.end() || !token->is_string() || token->get<std::string>().empty()) return;
  hub.AdoptSession(token->get<std::string>());
}
