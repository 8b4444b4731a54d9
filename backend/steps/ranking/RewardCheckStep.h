#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class DataObject;
}
class StepHub;

// Step REWARD_CHECK: the own places in last week's WIN and SCORE_RATE rankings (up to 300,
// without the cut to length) for the ranking rewards; marks the week as checked when both
// were read, so a failed check is repeated at the next login.
class RewardCheckStep {
 public:
  static void RewardCheckAsync(StepHub& hub, uint64_t generation);

  RewardCheckStep() = delete;

 private:
  static void AskWinRanking(StepHub& hub, uint64_t generation, int week);
  static void AskScoreRateRanking(StepHub& hub, uint64_t generation, int week);
  // The 1-based place of the own school in the rows, or 9999.
  static int PlaceOf(StepHub& hub, const std::vector<engine::DataObject>& records);
  static void Finish(StepHub& hub);
};
