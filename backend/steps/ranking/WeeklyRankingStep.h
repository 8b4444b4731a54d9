#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class DataObject;
}
class StepHub;

// Step GET_WEEKLY_RANKING: this week's or last week's ranking of one kind, cut to a length
// step, with the own place: its row when listed, else, below a full list of this week, the
// count of better schools plus 1, or the battles still missing for the SCORE_RATE ranking.
// Each answer fills the cache entry of its week and kind, which answers later requests
// until the next clock step.
class WeeklyRankingStep {
 public:
  static void GetWeeklyRankingAsync(StepHub& hub, uint64_t generation);

  WeeklyRankingStep() = delete;

 private:
  struct Asked {
    int week;
    int battleNum;
  };

  static void FillRanking(StepHub& hub, const Asked& asked, const std::vector<engine::DataObject>& records);
  // True when the own place is settled without a count.
  static bool PlaceIsKnown(StepHub& hub, const Asked& asked, bool listed);
  static void CountBetter(StepHub& hub, uint64_t generation, const Asked& asked);
  // Writes the own place into the answer and into its cache entry.
  static void SetPlace(StepHub& hub, int rank, double score);
  static int DaysIntoWeek(StepHub& hub, int week);
};
