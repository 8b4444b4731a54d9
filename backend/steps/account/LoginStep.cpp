/*
 * Logs the own school in and decides whether a reward check follows. On success the own record is
 * read back, the reward in the reply is cleared and the week number is brought up to date before
 * the decision is made. A refusal ends the step with FALSE, whether or not the device is reset.
 */
#include "backend/steps/account/LoginStep.h"

#include <nlohmann/json.hpp>

#include "backend/steps/StepHub.h"
#include "backend/steps/account/AccountStep.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataStore.h"
#include "engine/prefs/PreferenceStore.h"

// A signed-up device whose credential the store refuses (its store was lost and started empty,
// or its school was taken over) could never log in again: it is reset to sign up afresh.
void LoginStep::Run(StepHub& hub, uint64_t generation) {
  AccountStep::Call(hub, generation, "login", AccountStep::OwnSchool(hub), &LoginStep::Finish,
                    [](StepHub& client, const engine::DataError& error) {
                      bool signedUp = engine::PreferenceStore::Current().GetInt(NetworkConstants::DEFINE_SIGN_UP, 0) == 1;
                      // Other errors, and devices without the sign-up mark, leave the local data
                      // alone.
                      if (error.code == engine::DataErrorCode::kInvalidSessionToken && signedUp) {
                        engine::Log::Write("CloudNetwork", "the store does not know this device: it signs up again");
                        client.DataReset();
                      }
                      return RESULT::FALSE;
                    });
}

void LoginStep::Finish(StepHub& hub, const nlohmann::json& answer) {
  if (!AccountStep::ReadOwnRecord(hub, answer)) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  engine::Log::Write("CloudNetwork", "away wins:" + std::to_string(answer.value("awayWins", 0)) +
                                         (answer.value("restored", false) ? " (restored)" : ""));
  // Cleared first, so that without a reward check the reply holds the defaults and not an earlier
  // request's reward.
  hub.Reply().reward.Init();
  if (NeedsRewardCheck(hub.CheckWeeklyNum())) {
    engine::Log::Write("CloudNetwork", "reward check follows");
    // Queued before AccessEnd, so the check is already part of the request when this step ends.
    hub.AccessAppend(ACCESS_KIND::REWARD_CHECK);
  }
  hub.AccessEnd(RESULT::SUCCESS);
}

bool LoginStep::NeedsRewardCheck(int week) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  // The default of -1 makes a device with no stored week count as due. With no ranking mark, a
  // stored 350 against week 351 gives true, and a stored 351 gives false.
  return prefs.GetInt(NetworkConstants::DEFINE_OPEN_RANKING, 0) == 0 && prefs.GetInt(NetworkConstants::DEFINE_WEEK_NUM, -1) != week;
}
