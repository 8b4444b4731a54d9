#pragma once
#include "backend/cloud/CloudCall.h"

// The account functions: signUp (a school bound to its installation once, a lost answer
// recovered with the take-over code) and takeOver (the school moves to the caller's session by
// its code, which is then replaced).
class AccountFunctions : public CloudCall {
 public:
  using CloudCall::CloudCall;

  nlohmann::json SignUp();
  nlohmann::json TakeOver();

 private:
  std::string Hash(const std::string& code);
  std::string NewUser(std::string& token);
  engine::DataObject NewRecord(const char* className, const std::string& schoolId,
                               const std::map<std::string, engine::DataValue>& profile, int platform, const std::string& user);
};
