#pragma once
#include "backend/cloud/CloudCall.h"

// login: the live record, or its restore from the mirror when there is none, with the away
// wins on the losses not credited before, and the mirror brought up to the live record.
class LoginFunctions : public CloudCall {
 public:
  using CloudCall::CloudCall;

  nlohmann::json Login();

 private:
  nlohmann::json Restore(const std::string& schoolId);
  int AwayWins(int64_t newLosses);
};
