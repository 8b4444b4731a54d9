/*
 * Show passes one set of figures to both the legend rows and the pie, then starts the rows' slide.
 * Groups are used in the order received, without sorting, so place i is row i, slice i and colour
 * i. `addressRankArray` must point to a list, though that list may be empty.
 */
#include "online/charts/OnlineChart.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "online/charts/OnlinePieChart.h"
#include "online/charts/OnlineRankingData.h"

namespace {

void SetLocalX(engine::GameObject& object, float x) {
  engine::Vector3 at = object.transform().localPosition();
  object.transform().SetLocalPosition({x, at.y, at.z});
}

engine::Color ColorAt(const std::vector<engine::Color>& colors, std::size_t i) {
  return i < colors.size() ? colors[i] : engine::Color::white();
}

}  // namespace

// Rows beyond the figures received keep what they show: the list may hold fewer groups.
void OnlineChart::SetRankingData(RANKING_KIND /*kind*/, const ReturnData::ProfileRanking& ranking) {
  const std::vector<ProfileData>& groups = *ranking.addressRankArray;
  for (std::size_t i = 0; i < rankList.size() && i < groups.size(); ++i) {
    if (auto& row = rankList[i]) {
      row->SetData(static_cast<int>(i), groups[i].index, ColorAt(RankingColor, i), OnlineRankingData::RANK_TYPE::EQUAL);
    }
  }
}

void OnlineChart::Show(RANKING_KIND kind, const ReturnData::ProfileRanking& ranking) {
  SetRankingData(kind, ranking);
  const std::vector<ProfileData>& groups = *ranking.addressRankArray;
  std::vector<float> sizes(PIE_SIZE, 0.0f);
  // Fills entries 0 to 4 at most; the sixth stays 0, as do places with no group.
  for (std::size_t i = 0; i + 1 < sizes.size() && i < groups.size(); ++i) {
    // Slices and total are scaled alike, so shares hold: 30 of 120 becomes 3000 of 12000.
    sizes[i] = static_cast<float>(groups[i].count) * 100.0f;
  }
  if (pieChart) pieChart->Init(sizes, static_cast<float>(ranking.addressRankAll) * 100.0f);
  SlideInRows();
}

void OnlineChart::SlideInRows() {
  for (std::size_t i = 0; i < rankList.size(); ++i) {
    if (!rankList[i]) continue;
    engine::GameObject& row = rankList[i]->gameObject();
    SetLocalX(row, ROW_HIDDEN_X);
    // Row 2 starts after 0.5 + 2 * 0.15 = 0.8 s and arrives at 1.1 s.
    engine::Tween::MoveTo(row, {0, 0, 0}, engine::Axes::X)
        .Local()
        .Time(ROW_SLIDE_TIME)
        .Delay(ROW_FIRST_DELAY + ROW_DELAY_STEP * static_cast<float>(i))
        .Ease(engine::EaseType::easeOutQuad);
  }
}

void OnlineChart::Delete() {
  if (pieChart) pieChart->Delete();
  for (auto& row : rankList) {
    if (row) SetLocalX(row->gameObject(), ROW_HIDDEN_X);
  }
}
