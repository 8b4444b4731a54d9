/*
 * Builds one request from the own school, its platform and the sign-up arguments and sends it
 * through AccountStep. The answer is then taken in by a fixed order: own record, session,
 * take-over code, preferences. If the own record can't be read the step ends FALSE, and none of
 * the later parts, the preferences included, are touched.
 */
#include "backend/steps/account/SignUpStep.h"

#include <nlohmann/json.hpp>

#include "backend/steps/StepHub.h"
#include "backend/steps/account/AccountStep.h"
#include "engine/prefs/PreferenceStore.h"

void SignUpStep::Run(StepHub& hub, uint64_t generation) {
  nlohmann::json params = AccountStep::OwnSchool(hub);
  params[CloudFieldNames::FIELD_PLATFORM] = static_cast<int>(hub.Own().myData.platform);
  params["profile"] = AccountStep::Profile(hub.Args().signUp);
  // The key is left out when there is no code, instead of being sent as an empty text.
  if (!hub.GetTakeoverId().empty()) params["takeoverCode"] = hub.GetTakeoverId();
  AccountStep::Call(hub, generation, "signUp", std::move(params), [](StepHub& n, const nlohmann::json& answer) {
    if (!AccountStep::ReadOwnRecord(n, answer)) {
      n.AccessEnd(RESULT::FALSE);
      return;
    }
    AccountStep::AdoptSession(n, answer);
    // A device that had no code gets the one the server drew.
    if (auto code = answer.find("takeoverCode"); code != answer.end() && code->is_string()) {
      n.AdoptTakeoverCode(code->get<std::string>());
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(NetworkConstants::DEFINE_WEEK_NUM, n.CheckWeeklyNum());
    prefs.SetString(NetworkConstants::DEFINE_SCHOOL_ID, n.GetSchoolId());
    prefs.SetInt(NetworkConstants::DEFINE_SIGN_UP, 1);
    prefs.SetString(NetworkConstants::DEFINE_SCHOOL_NAME, n.Args().signUp.schoolName);
    prefs.SetInt(NetworkConstants::DEFINE_SCHOOL_ADDRESS, n.Args().signUp.address);
    // One save after the five values, and before the step reports SUCCESS.
    prefs.Save();
    n.AccessEnd(RESULT::SUCCESS);
  });
}
