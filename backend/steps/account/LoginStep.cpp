#include "backend/steps/account/LoginStep.h"

#include "backend/CloudNetwork.h"
#include "backend/steps/account/AccountStep.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataStore.h"
#include "engine/prefs/PreferenceStore.h"

// A signed-up device whose credential the store refuses (its store was lost and started empty,
// or its school was taken over) could never log in again: it is reset to sign up afresh.
void LoginStep::Run(CloudNetwork& network, uint64_t generation) {
  AccountStep::Call(network, generation, "login", AccountStep::OwnSchool(network), &LoginStep::Finish,
                    [](const engine::DataError& error) {
                      bool signedUp = engine::PreferenceStore::Current().GetInt(CloudNetwork::DEFINE_SIGN_UP, 0) == 1;
                      auto client = CloudNetwork::Instance();
                      if (error.code == engine::DataErrorCode::kInvalidSessionToken && signedUp && client) {
                        engine::Log::Write("CloudNetwork", "the store does not know this device: it signs up again");
                        client->DataReset();
                      }
                      return RESULT::FALSE;
                    });
}

void LoginStep::Finish(CloudNetwork& network, const nlohmann::json& answer) {
  if (!AccountStep::ReadOwnRecord(network, answer)) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  engine::Log::Write("CloudNetwork", "away wins:" + std::to_string(answer.value("awayWins", 0)) +
                                         (answer.value("restored", false) ? " (restored)" : ""));
  network.returnData.reward.Init();
  if (NeedsRewardCheck(network.CheckWeeklyNum())) {
    engine::Log::Write("CloudNetwork", "reward check follows");
    network.AccessQueue.push_back(ACCESS_KIND::REWARD_CHECK);
  }
  network.AccessEnd(RESULT::SUCCESS);
}

bool LoginStep::NeedsRewardCheck(int week) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  return prefs.GetInt(CloudNetwork::DEFINE_OPEN_RANKING, 0) == 0 && prefs.GetInt(CloudNetwork::DEFINE_WEEK_NUM, -1) != week;
}
