#include "backend/steps/account/SignUpStep.h"

#include "backend/CloudNetwork.h"
#include "backend/steps/account/AccountStep.h"
#include "engine/prefs/PreferenceStore.h"

void SignUpStep::Run(CloudNetwork& network, uint64_t generation) {
  nlohmann::json params = AccountStep::OwnSchool(network);
  params[CloudFieldNames::FIELD_PLATFORM] = static_cast<int>(network.myData.platform);
  params["profile"] = AccountStep::Profile(network.argData.signUp);
  if (!network.GetTakeoverId().empty()) params["takeoverCode"] = network.GetTakeoverId();
  AccountStep::Call(network, generation, "signUp", std::move(params), [](CloudNetwork& n, const nlohmann::json& answer) {
    if (!AccountStep::ReadOwnRecord(n, answer)) {
      n.AccessEnd(RESULT::FALSE);
      return;
    }
    AccountStep::AdoptSession(n, answer);
    // A device that had no code gets the one the server drew.
    if (auto code = answer.find("takeoverCode"); code != answer.end() && code->is_string()) {
      AccountStep::AdoptTakeoverCode(n, code->get<std::string>());
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, n.CheckWeeklyNum());
    prefs.SetString(CloudNetwork::DEFINE_SCHOOL_ID, n.GetSchoolId());
    prefs.SetInt(CloudNetwork::DEFINE_SIGN_UP, 1);
    prefs.SetString(CloudNetwork::DEFINE_SCHOOL_NAME, n.argData.signUp.schoolName);
    prefs.SetInt(CloudNetwork::DEFINE_SCHOOL_ADDRESS, n.argData.signUp.address);
    prefs.Save();
    n.AccessEnd(RESULT::SUCCESS);
  });
}
