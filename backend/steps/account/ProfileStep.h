#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

class StepHub;

// Steps UPDATE_USER_DATA and NEW_USER_DATA: the profile the online form wrote into myData goes
// to the server's updateProfile or newUserData function, which writes the own live record.
// NEW_USER_DATA carries a past week's record into the current week there (once, whoever asks
// first); a record already of this week keeps its counts, since other players' results may be
// in it. The client reads back the record it is given.
class ProfileStep {
 public:
  static void RunUpdate(StepHub& hub, uint64_t generation);
  static void RunNewWeek(StepHub& hub, uint64_t generation);

  ProfileStep() = delete;

 private:
  static nlohmann::json Params(StepHub& hub);
  static void FinishUpdate(StepHub& hub, const nlohmann::json& answer);
  static void FinishNewWeek(StepHub& hub, const nlohmann::json& answer);
};
