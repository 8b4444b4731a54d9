#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "online/charts/OnlineChart.h"

namespace engine {
class RichLabel;
}
class SpriteController;

// One legend row of the statistics chart: the place, the group's name and a change mark.
class OnlineRankingData : public engine::Component {
 public:
  enum class RANK_TYPE { UP = 0, DOWN = 1, EQUAL = 2 };

  // Set by the chart's builder.
  OnlineChart::CHART_TYPE ChartType = OnlineChart::CHART_TYPE::ADDRESS;
  engine::Ref<engine::RichLabel> rankText;
  engine::Ref<engine::RichLabel> itemText;
  engine::Ref<SpriteController> rankImage;
  std::string upSprite;
  std::string downSprite;
  std::string equalSprite;

  // `color` is the row's pie colour; the mark is drawn white.
  void SetData(int rank, int item, engine::Color color, RANK_TYPE type);
  // The name of group `item` in the row's table; the first name for a number out of range.
  std::string ItemName(int item) const;

  void Start() override;

 private:
  bool filled_ = false;
};
