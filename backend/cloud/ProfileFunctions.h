#pragma once
#include "backend/cloud/CloudCall.h"

// The profile functions: updateProfile (within a registered week the prefecture and the
// founding year stay, as the profile form locks them), newUserData (the week's
// re-registration: it may set them once a week) and rollOver (a past week's record carried
// into the current week).
class ProfileFunctions : public CloudCall {
 public:
  using CloudCall::CloudCall;

  nlohmann::json UpdateProfile();
  nlohmann::json NewUserData();
  nlohmann::json RollOver();

 private:
  static void CheckWeeksLock(const engine::DataObject& record, const std::map<std::string, engine::DataValue>& profile);
  void ApplyProfile(engine::DataObject& record, const std::map<std::string, engine::DataValue>& profile);
};
