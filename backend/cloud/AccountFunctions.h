#pragma once
#include "backend/cloud/CloudCall.h"

// The account functions: signUp (a school bound to its installation once, a lost answer
// recovered with the take-over code), login (the live record or its restore from the mirror,
// the away wins on losses not credited before) and takeOver (the school moves to the caller's
// session by its code, which is then replaced).
class AccountFunctions : public CloudCall {
 public:
  using CloudCall::CloudCall;

  nlohmann::json SignUp();
  nlohmann::json Login();
  nlohmann::json TakeOver();

 private:
  std::string Hash(const std::string& code);
  std::string NewUser(std::string& token);
  engine::DataObject NewRecord(const char* className, const std::string& schoolId,
                               const std::map<std::string, engine::DataValue>& profile, int platform, const std::string& user);
  nlohmann::json Restore(const std::string& schoolId);
  int AwayWins(int64_t newLosses);
};
