/*
 * Keeps what a step reads and writes in public fields, so a test sets them up beforehand and
 * inspects them afterwards. A step comes back to the hub through the function from ReachStep,
 * which looks at the hub's state when it is called, not when it is made. Ends, suspensions and
 * appended steps are noted and nothing acts on them: a test that needs the step stopped clears the
 * flag itself.
 */
#pragma once
// A hub for driving one step without the client: it records how the step ends and answers
// for its step only while `running` is set.
#include <string>
#include <vector>

#include "backend/steps/StepHub.h"
#include "engine/datetime/DateTime.h"

namespace backend_testing {

class StepHubDouble final : public StepHub {
 public:
  Reach ReachStep(uint64_t generation) override {
    // Made for generation 1, the function gives the hub while the field is still 1 and null once
    // it moves to 2. It captures this, so it must not be called after the hub is gone.
    return [this, generation]() -> StepHub* { return running && generation == this->generation ? this : nullptr; };
  }
  // A list and not a single value, so a step that ends twice is noticed.
  void AccessEnd(RESULT _result) override { ends.push_back(_result); }
  void AccessSuspend() override { suspended = true; }
  void AccessAppend(ACCESS_KIND kind) override { appended.push_back(kind); }

  const ArgData& Args() const override { return args; }
  ReturnData& Reply() override { return reply; }

  std::string GetSchoolId() const override { return schoolId; }
  const std::string& GetTakeoverId() const override { return takeoverId; }
  void AdoptSession(const std::string& token) override { session = token; }
  void AdoptTakeoverCode(const std::string& code) override { takeoverId = code; }
  void ChangeId(const std::string& _id, const std::string& _takeoverId) override {
    schoolId = _id;
    takeoverId = _takeoverId;
  }
  // Drops the school id alone; the take-over code and the session stay.
  void DataReset() override { schoolId.clear(); }
  void ForgetRevokedSession(const engine::DataError&) override { session.clear(); }

  // The clock stands still: it returns the same time, as ServerTime does, until StartClock or the
  // test changes it.
  engine::DateTime GetClock() override { return clock; }
  void StartClock(engine::DateTime _updateTime) override { clock = _updateTime; }
  int CheckWeeklyNum() override { return weeklyNum; }
  engine::DateTime ServerTime() const override { return clock; }

  OwnSchool& Own() override { return own; }
  RivalBattle& Rival() override { return rival; }
  TournamentRivals& Tournament() override { return tournament; }
  WeekState& Week() override { return week; }
  ReleaseSwitches& Releases() override { return releases; }

  bool running = true;
  uint64_t generation = 1;
  std::vector<RESULT> ends;
  bool suspended = false;
  std::vector<ACCESS_KIND> appended;
  ArgData args;
  ReturnData reply;
  std::string schoolId = "school-a";
  std::string takeoverId;
  std::string session;
  engine::DateTime clock{2024, 5, 8, 12, 0, 0};
  // Not worked out from the clock, so a test that moves the clock into another week must change
  // this too.
  int weeklyNum = 361;
  OwnSchool own;
  RivalBattle rival;
  TournamentRivals tournament;
  WeekState week;
  ReleaseSwitches releases{};
};

}  // namespace backend_testing
