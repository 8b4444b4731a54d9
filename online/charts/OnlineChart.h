#pragma once
#include <vector>

#include "backend/records/ReturnData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class OnlineRankingData;
class OnlinePieChart;

// A statistics chart of the registered schools: how they spread over the prefectures (or
// clubs, or subjects), as a pie of the five largest groups plus the rest and a legend of
// places that slides in row by row. Nothing shows it: no request fills the figures.
class OnlineChart : public engine::Component {
 public:
  enum class CHART_TYPE { ADDRESS = 0, CLUB = 1, SUBJECT = 2 };
  static constexpr int PIE_SIZE = 6;
  static constexpr float ROW_HIDDEN_X = 700.0f;
  static constexpr float ROW_SLIDE_TIME = 0.3f;
  static constexpr float ROW_FIRST_DELAY = 0.5f;
  static constexpr float ROW_DELAY_STEP = 0.15f;

  // Set by the chart's builder. `RankingColor` is the ranking layer's colour per place.
  std::vector<engine::Color> RankingColor;
  CHART_TYPE ChartType = CHART_TYPE::ADDRESS;
  std::vector<engine::Ref<OnlineRankingData>> rankList;
  engine::Ref<OnlinePieChart> pieChart;

  void Show(RANKING_KIND kind, const ReturnData::ProfileRanking& ranking);
  void SetRankingData(RANKING_KIND kind, const ReturnData::ProfileRanking& ranking);
  void Delete();

 private:
  void SlideInRows();
};
