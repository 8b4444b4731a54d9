#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

// The statistics chart's pie: a radially filled disc whose slices, one radially filled image
// each, follow each other clockwise; the disc's fill reveals them in about a hundred steps.
class OnlinePieChart : public engine::Component {
 public:
  static constexpr const char* PLATE_NAME = "Plate";
  static constexpr float REVEAL_STEP = 0.01f;
  static constexpr float REVEAL_WAIT = 0.01f;

  // Set by the chart's builder. `RankingColor` is the ranking layer's colour per place.
  std::vector<engine::Color> RankingColor;
  engine::Ref<engine::UiImage> roulette;
  // The slice template, an inactive child of `roulette` named "Plate".
  engine::Ref<engine::GameObject> plate;

  // Sizes in any unit, `allData` their whole in the same unit.
  void Init(std::vector<float> sizeList, float allData);
  void Show();
  void Delete();

  // The slices built, in order.
  std::vector<engine::GameObject*> Slices() const;

 private:
  void DestroySlices();
  void BuildSlices(std::vector<float>& shares);
  engine::Routine Reveal();

  engine::RoutineHandle reveal_;
};
